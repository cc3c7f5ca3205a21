/*
 * Drives the purchase order window as a clerk would, by menu choices, keys and clicks, and checks
 * the messages, the focus and the rows of tblPurchaseOrder that result. Rows get there either
 * straight through addOrderLine or by filling the form from `sound` and saving, and stored() reads
 * them back. The steps of a test share one database, one set of windows and one message list, so
 * they build on each other and cannot be reordered freely. messages.take() hands over what has
 * gathered since the last take, which is why it follows closely on the action it checks.
 */
#include "orders/orders_fixture.h"

#include <QTest>

namespace qorb::test {
namespace {

class PurchaseOrders : public OrdersTest {
protected:
    // Record numbers come from addLine as the count of rows plus one, so they run on across orders
    // and titles. The fourth line added is record 4 even when it opens order 2.
    void addOrderLine(const db::Record& columns) { addLine("tblPurchaseOrder", columns); }
    // Sorting by SrNo gives the rows in a fixed order, which the ElementsAre checks rely on.
    QStringList stored(const QString& columns) {
        return query("SELECT " + columns + " FROM tblPurchaseOrder ORDER BY SrNo");
    }

    // A complete set of entries that the window accepts as it stands. The party is in small
    // letters on purpose: the row is stored as ALPHA MILLS.
    const Entries sound{{"mskDate", "05072026"},
                        {"cmbPartyName", "alpha mills"},
                        {"cmbDesc", "CARTON"},
                        {"txtQuantity", "1000"},
                        {"txtUnitPrice", "3"}};
};
ON_BOTH_ENGINES(PurchaseOrders);

TEST_P(PurchaseOrders, SaveRefusesWhatIsMissingOrWrong) {
    clerk.choose("mnuEnterPurchaseOrder");
    EXPECT_EQ(mode(), "PURCHASE ORDER|cmdSave|cmdNew");
    // The form is refilled from `sound` before every fault, so one box at a time is wrong. The
    // quantity 40000000000 has 11 digits and passes by itself, but times the price of 3 it makes
    // 120000000000, which has 12 and is refused as an amount.
    expectRefusals("cmdSave", sound,
                   {{"mskDate", "", dateMissing},
                    {"cmbPartyName", "", "Party name is missing, please select party name"},
                    {"cmbPartyName", "o'nobody", nameUnknown},
                    {"cmbDesc", "", "Description is missing, please enter description"},
                    {"txtQuantity", "", "Quantity is missing, please enter quantity"},
                    {"txtQuantity", QString(20, '9'),
                     "QUANTITY is not a proper whole number, please enter correct number"},
                    {"txtQuantity", "40000000000",
                     "The amount of this item has more than 11 digits, please check quantity and price"},
                    {"txtUnitPrice", "", "Unit price is missing, please enter unit price."},
                    {"txtUnitPrice", ".", "SALE PRICE is not a proper number, please enter correct number"}});

    clerk.fill(sound);
    // The numbers typed here must not reach the table. The row is stored as order 1, record 1, not
    // 77 and "none".
    clerk.fill({{"txtPONo", "77"}, {"txtRecordNo", "none"}, {"txtUnitPrice", "1234567.891"}});
    // However often the helper runs the click, one message and one row must be left at the end. A
    // save that left rows behind after a failure would show up in stored().
    failEachStatementOf([&] { clerk.click("cmdSave"); });
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved));
    EXPECT_THAT(stored("PONo, RecordNo, PartyName, UnitPrice"), ElementsAre("1|1|ALPHA MILLS|1234567.891"));
    // After a save the window stays in order 1 and moves on to record 2. The description is kept
    // for the next line, while the quantity is emptied so that it has to be typed again.
    EXPECT_EQ(shown({"txtPONo", "txtRecordNo", "cmbDesc", "txtQuantity"}), "1|2|CARTON|");
    EXPECT_THAT(clerk.items("cmbDesc"), ElementsAre("CARTON"));
}

TEST_P(PurchaseOrders, OnlyATypedNumberJoinsAnotherWorkstationsOrder) {
    Workstation other{database};
    other.choose("mnuEnterPurchaseOrder");
    clerk.choose("mnuEnterPurchaseOrder");
    const auto save = [&](Workstation& at) {
        at.fill(sound);
        at.click("cmdSave");
    };
    // The clerk's form is filled before the other workstation saves, so both windows stand at
    // order 1. The other gets it, and the clerk's line becomes order 2 with a notice instead of
    // slipping into a stranger's order.
    clerk.fill(sound);
    save(other);
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved, oneTaken, lineSaved));
    // Order 2 is now the clerk's own, so this line joins it as record 3 without a notice.
    save(clerk);
    clerk.click("cmdNew");
    EXPECT_THAT(clerk.rows("dg"), IsEmpty());
    other.click("cmdNew");
    save(other);

    clerk.choose("mnuModifyPurchaseOrder");
    clerk.fill(sound);
    // Order 3, record 4 does exist by now, saved by the other workstation, but the clerk has
    // neither typed nor picked it. The button must refuse rather than overwrite that line.
    clerk.click("cmdModify"); // the proposed numbers are now those of the other's line
    EXPECT_THAT(
        messages.take(),
        ElementsAre(lineSaved, lineSaved,
                    "Record # 4 not found in purchase order # 3, please select the item from the list"));
    // Typing the number is what makes the difference: the clerk's line now joins the other's order
    // 3, as record 5.
    clerk.fill("txtPONo", "3");
    save(clerk);
    // Order numbers are counted within a title, record numbers across titles. The first line under
    // ZANT is therefore order 1 but record 6.
    clerk.fill("cmbTitleName", "ZANT");
    save(clerk);
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved, lineSaved));
    EXPECT_THAT(stored("TitleName, PONo, RecordNo"), ElementsAre("KORVELS|1|1", "KORVELS|2|2", "KORVELS|2|3",
                                                                 "KORVELS|3|4", "KORVELS|3|5", "ZANT|1|6"));
}

TEST_P(PurchaseOrders, APickedLineIsModifiedWithItsHeaderAndDeletedOnce) {
    addOrderLine({{"PONo", 1}, {"PartyPONo", "A1"}, {"Description", "BOX"}});
    addOrderLine(
        {{"PONo", 1}, {"PartyPONo", "A1"}, {"Description", "LID"}, {"JobNo", "J"}, {"UnitPrice", 0.1}});
    // This line shares order 1 and A1 with the first two but belongs to ZANT. It has to stay out
    // of the grid below and out of the changes made to the KORVELS order.
    addOrderLine({{"PONo", 1}, {"PartyPONo", "A1"}, {"Description", "TAG"}, {"TitleName", "ZANT"}});
    addOrderLine({{"PONo", 2}, {"PartyPONo", "A1"}, {"Description", "BOX"}, {"DemandNo", "D"}});
    clerk.choose("mnuEnterPurchaseOrder");
    clerk.fill("txtPartyPONo", "a1");
    clerk.type("\t");
    EXPECT_THAT(clerk.rows("dg"), ElementsAre("1|BOX|1||10", "2|LID|1||10", "4|BOX|2|D|10"));
    // A line picked where orders are entered is shown, but F9 does not save it once more.
    clerk.doubleClickRow("dg", 1);
    EXPECT_EQ(shown({"txtPONo", "txtRecordNo", "cmbDesc"}), "1|2|LID");
    EXPECT_EQ(clerk.focused(), "txtQuantity");
    clerk.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(),
                ElementsAre("This line is saved already, use MODIFY PURCHASE ORDER to change it, or go to "
                            "SAVE to add it once more"));
    // F2 starts afresh with the next free numbers: orders 1 and 2 and records 1 to 4 are in use,
    // which gives 3 and 5.
    clerk.press(Qt::Key_F2);
    EXPECT_EQ(shown({"txtPONo", "txtRecordNo", "txtPartyPONo", "cmbPartyName", "cmbDesc"}), "3|5|||");
    EXPECT_EQ(clerk.focused(), "txtPartyPONo");

    clerk.choose("mnuModifyPurchaseOrder");
    EXPECT_EQ(mode(), "MODIFY PURCHASE ORDER|cmdSave|cmdModify");
    clerk.fill("txtPONo", "");
    clerk.type("\t");
    EXPECT_THAT(messages.take(), ElementsAre("Purchase Order # is missing, please enter Purchase order #"));
    clerk.type("1\t");
    clerk.doubleClickRow("dg", 1);
    EXPECT_EQ(
        shown({"txtRecordNo", "mskDate", "txtPartyCode", "cmbDesc", "txtJobNo", "txtType", "txtUnitPrice"}),
        "2|01/07/2026|18-10-001|LID|J|KG|0.1");
    clerk.photograph("frmPurchaseOrder-modify");
    // The faults in txtRecordNo have to come last. That box is not among the entries refilled
    // before each fault, so a wrong number put there stays and would spoil the faults after it.
    // Record 3 is refused because it is the ZANT line.
    expectRefusals(
        "cmdModify", {{"txtPartyPONo", "B2"}, {"cmbPartyName", "o'beta foods"}, {"txtQuantity", "7"}},
        {{"cmbPartyName", "nobody", codeUnknown},
         {"txtQuantity", "", "Quantity is missing, please enter quantity."},
         {"txtRecordNo", "2 or 1", "RECORD # is not a proper whole number, please enter correct number"},
         {"txtRecordNo", "3",
          "Record # 3 not found in purchase order # 1, please select the item from the list"}});
    // Puts back the number that the last fault left at 3. The other three boxes already hold the
    // good entries from the last refill.
    clerk.fill("txtRecordNo", "2");
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Item has modified successfully"));
    // The party and its order number belong to the header, so record 1 changes along with record
    // 2, while the quantity 7 goes to record 2 alone. Order 1 of ZANT and order 2 keep their
    // values.
    EXPECT_THAT(
        stored("PartyPONo, PartyName, Quantity"),
        ElementsAre("B2|O'BETA FOODS|10", "B2|O'BETA FOODS|7", "A1|ALPHA MILLS|10", "A1|ALPHA MILLS|10"));

    clerk.choose("mnuDeletePurchaseOrder");
    EXPECT_EQ(mode(), "DELETE PURCHASE ORDER|cmdDelete|cmdNew");
    failEachStatementOf([&] { clerk.click("cmdDelete"); });
    clerk.photograph("frmPurchaseOrder-delete");
    // The number of the deleted line is still in the window, so a second click asks for record 2
    // again. It has to find nothing rather than take a neighbouring line.
    clerk.click("cmdDelete");
    EXPECT_THAT(
        messages.take(),
        ElementsAre("i: Item has deleted successfully",
                    "Record # 2 not found in purchase order # 1, please select the item from the list"));
    // The lines that remain keep their record numbers; the gap at 2 is not closed.
    EXPECT_THAT(stored("RecordNo"), ElementsAre("1", "3", "4"));
    EXPECT_THAT(clerk.items("cmbDesc"), ElementsAre("BOX", "TAG", "BOX"));
}

TEST_P(PurchaseOrders, TheListsOfferDescriptionsItemsAndParties) {
    // Spellings that differ in case only are one description, shown as its first line has it.
    for (const char* description : {"lid", "BOX", "LID", "box"})
        addOrderLine({{"PONo", 1}, {"Description", description}});
    db.insert("tblItemCoding",
              {{"ItemName", "INK"}, {"UnitType", "KG"}, {"CostRate", 8.25}, {"SaleRate", 9.1}});
    const QStringList terms{"txtType", "txtCostPrice", "txtUnitPrice"};
    clerk.choose("mnuEnterPurchaseOrder");
    EXPECT_THAT(clerk.items("cmbDesc"), ElementsAre("BOX", "lid"));
    clerk.type("\t\t"); // past the locked number, which Enter passes over
    // The list now has one entry for every stored line, in the order of entry and with the
    // spellings kept apart. Before the Tabs the same four lines were folded into two sorted names.
    EXPECT_THAT(clerk.items("cmbDesc"), ElementsAre("lid", "BOX", "LID", "box"));

    // The words may come in any order and match inside a name: "eta" is found in O'BETA. Enter
    // then takes the row found.
    clerk.fill("cmbPartyName", "foods eta\x1b");
    EXPECT_THAT(clerk.rows("dgSearch"), ElementsAre("18-10-002|O'BETA FOODS"));
    clerk.type("\n");
    EXPECT_EQ(clerk.focused(), "txtPartyCode");
    clerk.type("\t \ni\n"); // Tab to the check box, which Enter passes over
    EXPECT_EQ(shown(terms), "KG|8.25|9.1");
    // With the check box ticked, a description that is not in tblItemCoding leaves the terms of
    // INK standing. Once the box is cleared, the same description gets the plain terms, PCS and 0.
    clerk.fill("cmbDesc", "uncoded\n");
    EXPECT_EQ(shown(terms), "KG|8.25|9.1");
    clerk.click("chkDesc");
    clerk.type("\n\n");
    EXPECT_EQ(shown(terms), "PCS|0|0");

    clerk.click("cmdAddParty");
    // The account is added while the party window is open, so the list of parties has to be read
    // again on the way back, even after Cancel.
    addAccount("18-10-003", "GAMMA");
    clerk.click("cmdPartyCancel");
    EXPECT_THAT(clerk.items("cmbPartyName"),
                testing::AllOf(Contains("GAMMA"), testing::Not(Contains("CASH IN HAND"))));
    // Coming back, the window shows what it showed.
    EXPECT_EQ(shown({"cmbPartyName", "txtPartyCode", "cmbDesc"}), "O'BETA FOODS|18-10-002|UNCODED");
}

TEST_P(PurchaseOrders, PassingTheDescriptionAgainKeepsTheTypedUnitAndPrice) {
    clerk.choose("mnuEnterPurchaseOrder");
    clerk.fill(sound);
    // June has 30 days, so the date is refused and the clerk is sent back to the top of a form
    // that is otherwise filled.
    clerk.fill({{"mskDate", "31062026"}, {"txtType", "box"}, {"txtUnitPrice", "12.5"}});
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(dateWrong));
    ASSERT_EQ(clerk.focused(), "mskDate");
    clerk.type("30062026");
    QStringList way;
    // The limit of 20 steps ends the loop if Enter never reaches cmdSave. The path is recorded to
    // prove that it led through cmbDesc, where a changed description would reset unit and price.
    while (clerk.focused() != "cmdSave" && way.size() < 20) {
        clerk.type("\n");
        way << clerk.focused();
    }
    EXPECT_THAT(way, Contains("cmbDesc"));
    clerk.type("\n");
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved));
    EXPECT_THAT(stored("Description, Type, UnitPrice"), ElementsAre("CARTON|BOX|12.5"));

    clerk.type("label\n"); // another description is another item
    EXPECT_EQ(shown({"txtType", "txtUnitPrice"}), "PCS|0");
}

TEST_P(PurchaseOrders, ShiftTypesACapitalInThePartyBoxAndAloneGoesBack) {
    clerk.choose("mnuEnterPurchaseOrder");
    clerk.fill("mskDate", "05072026");
    clerk.type("\n");
    QWidget& partyBox = clerk.widget("cmbPartyName");
    // Shift is held here for the capital only. If it counted as Shift alone, the focus would leave
    // the box and the rest of the name would be typed elsewhere.
    QTest::keyClick(&partyBox, 'A', Qt::ShiftModifier);
    clerk.type("lpha m");
    EXPECT_EQ(shown({"cmbPartyName", "txtPartyCode"}), "ALPHA MILLS|18-10-001");
    EXPECT_EQ(clerk.focused(), "cmbPartyName");

    // At "pr" the longer name still fits, at "press" it no longer does. What was typed has to
    // remain, without the tail of the earlier offer.
    clerk.fill("cmbPartyName", "press"); // "PRINTING AND STATIONARY" is offered while it fits
    EXPECT_EQ(clerk.text("cmbPartyName"), "press");

    clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(clerk.focused(), "mskDate");
    clerk.type("\n");
    clerk.press(Qt::Key_Shift);
    EXPECT_EQ(clerk.focused(), "txtPONo");
}

TEST_P(PurchaseOrders, F3AddsAnUnknownPartyAndLeadsBackToThePartyBox) {
    clerk.choose("mnuEnterPurchaseOrder");
    EXPECT_THAT(clerk.text("cmdAddParty").toStdString(), testing::HasSubstr("ADD PARTY (F3)"));
    clerk.fill(sound);
    clerk.fill("cmbPartyName", "gamma prints");
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(nameUnknown));
    clerk.press(Qt::Key_F3);
    ASSERT_EQ(clerk.activeWindow(), "frmPartyInfo");
    clerk.fill({{"mskPartyCode", "18-10-003"}, {"txtPartyName", "GAMMA PRINTS"}, {"txtBalance", "0"}});
    clerk.click("cmdPartySave");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has added successfully"));
    EXPECT_EQ(clerk.activeWindow(), "frmPurchaseOrder");
    EXPECT_EQ(clerk.focused(), "cmbPartyName");
    // A few letters are enough to find the new party, which shows that the list was read again
    // after the party window saved it.
    clerk.type("gamma p\n");
    EXPECT_EQ(shown({"cmbPartyName", "txtPartyCode"}), "GAMMA PRINTS|18-10-003");

    // F3 follows the state of the button: while that is disabled, the key opens nothing.
    clerk.find<QWidget>("cmdAddParty").setEnabled(false);
    clerk.press(Qt::Key_F3);
    EXPECT_EQ(clerk.activeWindow(), "frmPurchaseOrder");

    clerk.choose("mnuPPartyInfo"); // opened from the menu, it stays for the next party
    clerk.fill({{"mskPartyCode", "18-10-004"}, {"txtPartyName", "DELTA"}, {"txtBalance", "0"}});
    clerk.click("cmdPartySave");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has added successfully"));
    EXPECT_EQ(clerk.activeWindow(), "frmPartyInfo");
}

} // namespace
} // namespace qorb::test
