/*
 * Drives the item coding windows by keyboard and through their boxes, then reads tblItemCoding
 * back to see what was stored. The fixture enters CARTON first although it has the higher code,
 * which keeps order of entry and order of code apart. It leaves UserName empty, so a filled one
 * marks a row that a window has written.
 */
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;

class Items : public BooksTest {
protected:
    Items() {
        addItem("20-10-004", "CARTON", 7, "DOZEN");
        addItem("10-10-002", "LABEL 50%", 0.125, "KG");
    }

    // The sale rate is twice the cost rate, so a figure shows which of the two it came from.
    void addItem(const QString& code, const QString& name, double rate, const QString& unit) {
        db.insert("tblItemCoding", {{"ItemCode", code},
                                    {"ItemName", name},
                                    {"CostRate", rate},
                                    {"SaleRate", 2 * rate},
                                    {"UnitType", unit}});
    }

    QStringList items() {
        return query(
            "SELECT ItemCode, ItemName, CostRate, SaleRate, UnitType, UserName FROM tblItemCoding ORDER BY SrNo");
    }
};
ON_BOTH_ENGINES(Items);

TEST_P(Items, AnItemIsAddedFromThePurchaseWindow) {
    clerk.choose("mnuSEnterStock");
    clerk.click("cmdAddItem");
    EXPECT_EQ(clerk.focused(), "mskItemCode"); // and not in the locked LAST CODE
    // One digit is enough to narrow LAST CODE to the codes that begin with it. With the box empty
    // again after saving, it shows 20-10-004, the highest of all.
    clerk.type("1");
    EXPECT_EQ(clerk.text("txtLastCode"), "10-10-002");
    // The percent sign is searched for as itself; taken as a wildcard it would list CARTON too.
    clerk.type("010003\n%");
    EXPECT_THAT(clerk.rows("dg"), ElementsAre("10-10-002|LABEL 50%|0.125|0.25"));
    // These keys finish the name, whose apostrophe is dropped, empty the cost rate, which is
    // stored as 0, and enter the sale rate and a K that settles on KG.
    clerk.type(" wool's\n\b\n1234567.89\nK");
    clerk.photograph("frmItemCoding");
    failEachStatementOf([&] { clerk.click("cmdOk"); });

    EXPECT_THAT(messages.take(), ElementsAre("i: Item name has been added successfully."));
    EXPECT_EQ(items().last(), "10-10-003|% WOOLS|0|1234567.89|KG|ADMINISTRATOR");
    EXPECT_EQ(clerk.focused(), "mskItemCode");
    EXPECT_EQ(clerk.text("txtLastCode") + clerk.text("cmbUnitType"), "20-10-004KG");
    EXPECT_EQ(clerk.rows("dg").size(), 3);
}

TEST_P(Items, ARefusedItemPointsAtItsFault) {
    // In the last two rows the code and the name are both taken, by different items. The fault
    // reported is the one that clashes with CARTON, the item stored first.
    const struct {
        QString code, name, message, focus;
    } faults[] = {
        {"", "", "Item name is missing, please enter item name.", "txtItemName"},
        {"", "NEW", "Item code is missing, please enter item code.", "mskItemCode"},
        {"10100", "NEW", "Item code is missing, Enter proper item code", "mskItemCode"},
        {"2010004", "LABEL 50%", "Item Code already exist, Duplication is not allowed", "mskItemCode"},
        {"1010002", "CARTON", "Item Name already exist, Duplication is not allowed", "txtItemName"},
    };
    clerk.choose("mnuEnterItemCoding");
    for (const auto& fault : faults) {
        clerk.fill({{"mskItemCode", fault.code}, {"txtItemName", fault.name}});
        clerk.click("cmdOk");
        EXPECT_THAT(messages.take(), ElementsAre(fault.message));
        EXPECT_EQ(clerk.focused(), fault.focus);
    }
    EXPECT_EQ(items().size(), 2);
}

TEST_P(Items, OnlyTheLoadedItemIsModified) {
    clerk.choose("mnuModifyItemCoding");
    EXPECT_EQ(clerk.text("mskItemCode") + clerk.text("cmbUnitType"), "20-10-004DOZEN");
    clerk.fill({{"cmbOldItemName", "NO'THING"}, {"mskItemCode", "3010001"}, {"txtItemName", "NEW"}});
    clerk.click("cmdModify");
    // The loaded item's own code and name do not count as duplicates, so this entry clashes by
    // name alone and the next one by code alone.
    clerk.fill({{"mskOldItemCode", "1010002"}, {"txtItemName", "CARTON"}});
    clerk.click("cmdModify");
    clerk.fill({{"txtItemName", "LABEL 50%"}, {"mskItemCode", "2010004"}});
    clerk.click("cmdModify");
    EXPECT_THAT(messages.take(), ElementsAre("Item not found, please select old item name",
                                             "Item name already exist, Duplication is not allowed",
                                             "Item code already exist, Duplication is not allowed"));

    clerk.fill({{"mskItemCode", "1010009"}, {"txtCostRate", ""}, {"cmbUnitType", "UNIT"}});
    clerk.photograph("frmModifyItemCoding");
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Item name has been modified successfully."));
    EXPECT_THAT(items(),
                ElementsAre("20-10-004|CARTON|7|14|DOZEN|", "10-10-009|LABEL 50%|0|0.25|UNIT|ADMINISTRATOR"));
    EXPECT_EQ(clerk.text("txtItemName"), "CARTON");
}

TEST_P(Items, TheListPrintsEveryItemByCode) {
    // Forty more items make 42, and every other name is twice as long. The list is numbered by
    // code, so LABEL is 1 though it was entered second, and 30-10-139 is 42.
    for (int index = 100; index < 140; ++index)
        addItem(QString("30-10-%1").arg(index),
                QString("FOUR-COLOUR LAMINATED DISPLAY BOX ").repeated(1 + index % 2), 1234567.5, "UNIT");
    clerk.choose("mnuViewItemCoding");
    const Printed printed = clerk.printed();
    EXPECT_EQ(printed.caption, "ITEM CODING");
    EXPECT_EQ(printed.lineWith("LABEL"), "1|10-10-002|LABEL 50%|KG|0.125|0.25");
    EXPECT_TRUE(printed.lineWith("30-10-139").startsWith("42|"));
}

} // namespace
} // namespace qorb::test
