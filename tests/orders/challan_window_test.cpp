/*
 * Drives the delivery challan form as a clerk would, through menu picks, typed keys and clicks,
 * and checks its fields, its messages and the rows of tblDeliveryChallan. Each test seeds its rows
 * before it opens the form, because the proposed numbers and the lists come from stored rows.
 * Later steps lean on the focus and the fields left by earlier ones, so their order matters. The
 * titles KORVELS and ZANT number their challans separately, and much of the checking is about
 * keeping them apart.
 */
#include "orders/orders_fixture.h"

namespace qorb::test {
namespace {

class Challans : public OrdersTest {
protected:
    // The quantity 10 seen in the grids is not set here but left to addLine. OWN differs from the
    // demand numbers D1 to D4 of the purchase orders, so a check can tell a line's own demand
    // number from one that was looked up.
    void addChallanLine(int number, const QString& description, const QString& title = "KORVELS") {
        addLine("tblDeliveryChallan", {{"DeliveryChallanNo", number},
                                       {"Description", description},
                                       {"TitleName", title},
                                       {"PONo", "A1"},
                                       {"DemandNo", "OWN"},
                                       {"CTN", "3"}});
    }
    // ElementsAre compares in order, so the rows need a fixed sort; SrNo follows the order in
    // which the lines were added.
    QStringList stored(const QString& columns) {
        return query("SELECT " + columns + " FROM tblDeliveryChallan ORDER BY SrNo");
    }
};
ON_BOTH_ENGINES(Challans);

TEST_P(Challans, TheListsLeadFromTheCustomerToADemandNumber) {
    // These rows get the serial numbers 1 to 4. BOX stands twice under A1 with different demand
    // numbers, and the A2 row has to drop out of the lists once A1 is chosen.
    const char* ordered[][4] = {{"KORVELS", "A1", "LID", "D1"},
                                {"KORVELS", "A1", "BOX", "D2"},
                                {"ZANT", "A1", "BOX", "D3"},
                                {"KORVELS", "A2", "BOX", "D4"}};
    for (const auto& [title, order, item, demand] : ordered)
        addLine("tblPurchaseOrder",
                {{"TitleName", title}, {"PartyPONo", order}, {"Description", item}, {"DemandNo", demand}});
    addChallanLine(4, "TAG");
    addChallanLine(9, "CARD", "ZANT");

    clerk.choose("mnuEnterDeliveryChallan");
    // The highest challan of KORVELS is 4, so 5 is proposed and the 9 of ZANT does not count. The
    // record number runs across both titles: two lines are stored, so the next is 3.
    EXPECT_EQ(shown({"txtDeliveryChallanNo", "txtRecordNo", "txtType"}), "5|3|Pcs");
    clerk.fill("cmbPartyName", "alpha mills");
    EXPECT_THAT(clerk.items("cmbPartyPONo"), ElementsAre("A1", "A2"));
    // The first Enter passes the party, a1 picks the order, and 2 picks the serial number that
    // brings BOX and D2.
    clerk.type("\na1\n2");
    EXPECT_THAT(clerk.items("cmbDescSrNo"), ElementsAre("1 - LID", "2 - BOX", "3 - BOX"));
    // TAG is listed although it is on challan 4 and the form proposed 5. CARD has the same PONo
    // but belongs to ZANT, so it stays out.
    EXPECT_THAT(clerk.rows("dgDeliveryChallan"), ElementsAre("1|TAG|A1|OWN|10"));
    EXPECT_THAT(clerk.items("cmbDemandNo"), ElementsAre("D2", "D3"));
    EXPECT_EQ(shown({"cmbDesc", "cmbDemandNo"}), "BOX|D2");
    // Of equal lines, the number picks the line's own demand number, a description alone the first.
    clerk.fill("cmbDescSrNo", "3 - BOX");
    EXPECT_EQ(shown({"cmbDesc", "cmbDemandNo"}), "BOX|D3");
    clerk.fill({{"cmbDescSrNo", ""}, {"cmbDesc", "BOX"}});
    EXPECT_EQ(shown({"cmbDesc", "cmbDemandNo"}), "BOX|D2");

    clerk.fill("cmbPartyPONo", "a2\n");
    EXPECT_EQ(shown({"cmbDesc", "cmbDemandNo"}), "BOX|D4");
    // No purchase order is called verbal, so the descriptions offered are those of the stored
    // challan lines, sorted and from both titles. POSTER is not among them and is still accepted,
    // in capitals.
    clerk.fill("cmbPartyPONo", "verbal\nposter\n");
    EXPECT_THAT(clerk.items("cmbDesc"), ElementsAre("CARD", "TAG"));
    EXPECT_EQ(clerk.text("cmbDesc"), "POSTER");
}

TEST_P(Challans, PassingTheTitleAgainKeepsATypedNumber) {
    addChallanLine(4, "TAG");
    for (const char* item : {"mnuModifyDeliveryChallan", "mnuEnterDeliveryChallan"}) {
        clerk.choose(item);
        clerk.fill({{"cmbTitleName", "KORVELS"}, {"txtDeliveryChallanNo", "4"}});
        clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
        // A fatal check, since the Enter that follows means nothing for this test unless it lands
        // in the title.
        ASSERT_EQ(clerk.focused(), "cmbTitleName");
        // The title has not changed, so the typed 4 must stay; when entering, a fresh proposal for
        // KORVELS would be 5.
        clerk.type("\n");
        EXPECT_EQ(shown({"cmbTitleName", "txtDeliveryChallanNo"}), "KORVELS|4") << item;
        EXPECT_THAT(clerk.rows("dgDeliveryChallan"), ElementsAre("1|TAG|A1|OWN|10")) << item;
        clerk.fill("cmbTitleName", "ZANT"); // another title proposes its own number
        clerk.type("\n");
        EXPECT_EQ(shown({"cmbTitleName", "txtDeliveryChallanNo"}), "ZANT|1") << item;
    }
}

TEST_P(Challans, SaveRefusesBadInputAndATypedNumberJoinsItsChallan) {
    addChallanLine(4, "TAG");
    // Chosen to be valid but awkward: the spaces around BOX are dropped on saving, the apostrophe
    // in d'1 has to reach the table intact, and the quantity does not fit in 32 bits.
    const Entries sound{{"txtDeliveryChallanNo", "4"},   {"mskDate", "05072026"},
                        {"cmbPartyName", "alpha mills"}, {"cmbDesc", " BOX "},
                        {"cmbDemandNo", "d'1"},          {"txtCtn", "12"},
                        {"txtQuantity", "5000000000"}};
    clerk.choose("mnuEnterDeliveryChallan");
    // The bad values sit just past a limit: 31 June, 11 characters for a CTN of 10, 51 for a
    // demand number of 50. A typed number may join an existing challan only for the same party, so
    // O'BETA FOODS is turned away from challan 4.
    expectRefusals(
        "cmdSave", sound,
        {{"txtDeliveryChallanNo", "", "DeliveryChallan # is missing, please enter DeliveryChallan #"},
         {"mskDate", "31062026", dateWrong},
         {"cmbPartyName", "nobody", nameUnknown},
         {"cmbPartyName", "o'beta foods",
          "Delivery challan # 4 of KORVELS is ALPHA MILLS's, please enter another number",
          "txtDeliveryChallanNo"},
         {"cmbDesc", " ", "Description is missing, please enter description"},
         {"txtQuantity", "", "Quantity is missing, please enter quantity"},
         {"txtCtn", "12345678901", "CTN is too long, it can hold at most 10 characters"},
         {"cmbDemandNo", QString(51, 'd'), "Demand No is too long, it can hold at most 50 characters"}});

    clerk.fill(sound);
    // Record 1 is already TAG's. The new line must become 2 and leave TAG as it was.
    clerk.fill("txtRecordNo", "1");
    failEachStatementOf([&] { clerk.click("cmdSave"); });
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved));
    EXPECT_THAT(clerk.rows("dgDeliveryChallan"), ElementsAre("1|TAG|A1|OWN|10", "2|BOX||d'1|5,000,000,000"));
    EXPECT_EQ(clerk.focused(), "cmbDesc");

    // Gives TAG and BOX one common date, the one typed in mskDate, before the challan is printed.
    db.update("tblDeliveryChallan", {{"VDate", QDate(2026, 7, 5)}});
    clerk.click("cmdPrint");
    EXPECT_THAT(clerk.printed().lineWith("DELIVERED TO").toStdString(),
                testing::StartsWith("DELIVERED TO|ALPHA MILLS|Account"));
}

TEST_P(Challans, ModifyAndDeleteKeepToTheTitleOfTheLine) {
    // Offers D1 for LID under A1, so that the OWN expected further down proves the picked line
    // keeps its stored demand number.
    addLine("tblPurchaseOrder", {{"PartyPONo", "A1"}, {"Description", "LID"}, {"DemandNo", "D1"}});
    addChallanLine(1, "BOX");
    addChallanLine(1, "LID");
    // Same challan number as the two lines before but another title, which makes it record 3 and
    // the one line that must never change here.
    addChallanLine(1, "TAG", "ZANT");
    clerk.choose("mnuModifyDeliveryChallan");
    EXPECT_EQ(mode(), "MODIFY DELIVERY CHALLAN|cmdModify|cmdNew");
    clerk.type("\n1");
    clerk.press(Qt::Key_Backtab);
    clerk.type("z"); // the grid still shows the lines of KORVELS
    // Going back from the title reaches the grid; Down then moves to its second line, LID. Picking
    // it must bring KORVELS back in place of the title begun with z.
    clerk.press(Qt::Key_Backtab);
    clerk.press(Qt::Key_Down);
    clerk.type("\n"); // picks the line, to change its quantity
    EXPECT_EQ(clerk.focused(), "txtQuantity");
    clerk.type("25");
    clerk.fill({{"txtGateEntryNo", "g7"}, {"txtCtn", "8"}});
    EXPECT_EQ(shown({"cmbTitleName", "txtDeliveryChallanNo", "txtRecordNo", "cmbDesc", "cmbDemandNo"}),
              "KORVELS|1|2|LID|OWN");
    clerk.photograph("frmDeliveryChallan-modify");
    // Record 3 exists and its challan is number 1 as well, but it is ZANT's, so it counts as not
    // found under KORVELS.
    const Fault otherTitle{
        "txtRecordNo", "3",
        "Record # 3 not found in delivery challan # 1, please select the item from the list"};
    expectRefusals("cmdModify", {}, {otherTitle});
    clerk.fill("txtRecordNo", "2");
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Item has modified successfully"));
    // Gate entry and CTN belong to the whole challan, so BOX takes G7 and 8 too, while the
    // quantity 25 goes to LID alone. TAG keeps its old values.
    EXPECT_THAT(stored("Description, PONo, GateEntryNo, CTN, Quantity, Type"),
                ElementsAre("BOX|A1|G7|8|10|KG", "LID|A1|G7|8|25|KG", "TAG|A1||3|10|KG"));

    clerk.choose("mnuDeleteDeliveryChallan");
    EXPECT_EQ(mode(), "DELETE DELIVERY CHALLAN|cmdDelete|cmdNew");
    expectRefusals("cmdDelete", {}, {otherTitle});
    // Rows count from 0, so this is BOX, and LID and TAG are what remains.
    clerk.doubleClickRow("dgDeliveryChallan", 0);
    clerk.photograph("frmDeliveryChallan-delete");
    failEachStatementOf([&] { clerk.click("cmdDelete"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Item has deleted successfully"));
    EXPECT_THAT(stored("Description"), ElementsAre("LID", "TAG"));
}

} // namespace
} // namespace qorb::test
