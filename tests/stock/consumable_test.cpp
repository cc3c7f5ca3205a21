/*
 * Drives the consumable stock windows through their boxes and buttons, then checks the tables, the
 * messages and the printed lines. Units go from tblStock to tblEmployeeStock when issued and are
 * used up there; other tests correct or delete batches and print reports. In both tables Issue
 * counts the units that have left a row, so what remains is Units less Issue. Rows are told apart
 * by SrNo, which follows the order of the inserts, so the expected values depend on the order in
 * which the fixture adds its batches.
 */
#include "mainwindow/commands.h"
#include "stock/batch_window.h"
#include "stock/stock_report_window.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString issued = "i: INK stock has sended to employee successfully";
const QString tooFew = "Stock quantity not available, please enter again";

class Consumables : public BooksTest {
protected:
    Consumables() {
        addAccount("14-10-001", "INK TRADERS");
        addAccount("15-10-001", "BASHIR");
        // These become SrNo 1 to 5, but by date the cyan batches run 2, 3, 1. Batches 2 and 3
        // share a date, so SrNo has to settle which of them counts as older.
        addBatch("INK", "CYAN", 8, 3);
        addBatch("INK", "CYAN", 10, 1);
        addBatch("INK", "CYAN", 5, 1);
        addBatch("INK", "MAGENTA", 40000, 2);
        addBatch("PLATE", "LARGE", 6, 20);
    }

    void addBatch(const QString& kind, const QString& type, int units, int dayOfMarch) {
        // Issue is left out and reads back as 0. The apostrophe in the brand would break a
        // statement that had it pasted in unescaped.
        db.insert("tblStock", {{"Item", kind},
                               {"BrandName", "D'OR"},
                               {"Type", type},
                               {"PartyName", "INK TRADERS"},
                               {"PartyCode", "14-10-001"},
                               {"Units", units},
                               {"UnitPrice", 12.5},
                               {"VDate", QDate(2026, 3, dayOfMarch)}});
    }

    static void run(Workstation& who, const QString& hiddenMenuItem) {
        stockCommands().at(hiddenMenuItem)(who.session);
    }

    // Serves both the window that issues stock and the one that records its use, since they share
    // these box names and the button. The date is typed without separators; the default is 10
    // March 2026.
    static void moveInk(Workstation& who, const QString& units, const QString& date = "10032026") {
        who.fill({{"cmbPartyName", "BASHIR"}, {"txtUnits", units}, {"mskDate", date}});
        who.click("cmdInkStock");
    }

    // Leaves frmStockModify open with batches 2, 3 and 1 listed in that order, so row 0 is batch
    // 2.
    void loadCyanBatches() {
        clerk.session.window<stock::frmStockModify>().open();
        clerk.click("optInkStock");
        clerk.photograph("frmStockModify-selection");
        failEachStatementOf([&] { clerk.click("cmdOkay"); });
    }

    // One figure per row in SrNo order, not by age: in "0 10 2 0 0" batch 2 has given 10 units and
    // batch 3 has given 2.
    QString issues(const QString& table) {
        return query("SELECT Issue FROM " + table + " ORDER BY SrNo").join(' ');
    }
};
ON_BOTH_ENGINES(Consumables);

TEST_P(Consumables, AnIssueTakesTheOldestBatchesAndNoUnitTwice) {
    // This window is opened before the clerk issues anything, so its later entries come out right
    // only if it does not rely on the stock it found on opening.
    Workstation other{database};
    run(other, "mnuSEmployeeStock");
    run(clerk, "mnuSEmployeeStock");
    clerk.click("optPlateStock");
    EXPECT_THAT(clerk.items("cmbType"), ElementsAre("LARGE"));
    EXPECT_TRUE(clerk.sees("cmdPlateStock") && !clerk.sees("cmdInkStock"));
    run(clerk, "mnuSEmployeeStock");

    // Each click gets one check further: no name, a name without a code, a code that belongs to
    // nobody, no units, and then 31 February.
    clerk.click("cmdInkStock");
    clerk.fill("cmbPartyName", "NOBODY");
    clerk.click("cmdInkStock");
    clerk.fill({{"mskPartyCode", "1599999"}, {"txtUnits", "1"}, {"mskDate", "10032026"}});
    clerk.click("cmdInkStock");
    EXPECT_EQ(clerk.focused(), "cmbPartyName");
    moveInk(clerk, "");
    moveInk(clerk, "12", "31022026");
    EXPECT_THAT(messages.take(),
                ElementsAre("Employee name is missing, please select employee name",
                            "Employee code is missing, please enter employee code",
                            "Party name not found, please enter correct party name",
                            "Unit is missing, please enter units", "Wrong date, please enter correct date"));
    clerk.fill("mskDate", "10032026");
    clerk.photograph("frmEmployeeStock");
    failEachStatementOf([&] { clerk.click("cmdInkStock"); });
    // The 12 units take all 10 of batch 2 and then 2 of batch 3, although batch 1 was entered
    // first.
    EXPECT_EQ(issues("tblStock"), "0 10 2 0 0");
    EXPECT_THAT(
        query(
            "SELECT Item, BrandName, Type, PartyName, PartyCode, Units, Issue, StockDate FROM tblEmployeeStock"),
        ElementsAre("INK|D'OR|CYAN|BASHIR|15-10-001|12|0|2026-03-10"));

    // With 12 of the 23 cyan units gone, 11 are left: 12 is refused whole, 0 passes without adding
    // a row, 11 empties batches 3 and 1, and the last 1 finds nothing.
    for (const char* units : {"12", "0", "11", "1"})
        moveInk(other, units);
    EXPECT_THAT(messages.take(),
                ElementsAre(issued, tooFew, issued, issued, "Stock not available, please try again"));
    EXPECT_EQ(issues("tblStock"), "8 10 5 0 0");
    EXPECT_EQ(issues("tblEmployeeStock"), "0 0");
}

TEST_P(Consumables, UseComesOutOfTheEmployeesOldestBatch) {
    run(clerk, "mnuSEmployeeStock");
    moveInk(clerk, "5", "12032026");
    moveInk(clerk, "3", "11032026");
    messages.take();

    run(clerk, "mnuSEmployeeStockFinished");
    // The employee holds 8 units, yet 4 are refused: a use comes from the oldest batch alone, here
    // the 3 units of 11 March, and is not spread as an issue is. Once those are used up, 4 can
    // come out of the other batch.
    moveInk(clerk, "4");
    EXPECT_THAT(messages.take(), ElementsAre(tooFew));
    EXPECT_EQ(clerk.text("cmbPartyCode"), "15-10-001");
    clerk.type("3");
    clerk.photograph("frmEmployeeStockFinished");
    failEachStatementOf([&] { clerk.click("cmdInkStock"); });
    moveInk(clerk, "4");
    EXPECT_EQ(issues("tblEmployeeStock"), "4 3");
    EXPECT_THAT(messages.take(), testing::Each("i: Stock information has updated successfully"));

    clerk.fill("cmbPartyCode", "14-10-001");
    clerk.click("cmdInkStock");
    EXPECT_THAT(messages.take(), ElementsAre("Stock not available, please choose another category"));
    clerk.click("optPlateStock");
    clerk.click("optInkStock");
    EXPECT_THAT(clerk.items("cmbBrandName"), IsEmpty());
}

TEST_P(Consumables, CorrectionsReachTheStoreOnlyWhenSaved) {
    db.execute("UPDATE tblStock SET Issue = 4 WHERE SrNo = 2");
    loadCyanBatches();
    clerk.click("cmdDelete");
    clerk.doubleClickRow("dgVoucher", 0);
    clerk.fill("txtUnits", "3");
    clerk.click("cmdModify");
    clerk.fill({{"txtUnits", "4"}, {"mskDate", "01012000"}});
    clerk.click("cmdModify");
    EXPECT_THAT(messages.take(),
                ElementsAre("Stock is missing, please select stock",
                            "Units can not be less than the 4 already issued from this stock",
                            "Sorry, you enter wrong date because data has closed at this date"));

    const QStringList before = contents(db);
    clerk.fill({{"mskDate", "09032026"}, {"cmbType", "MAGENTA"}});
    clerk.photograph("frmStockModify");
    clerk.click("cmdModify");
    // The correction to 9 March has put batch 2 at the end of the list, so row 0 is now batch 3.
    // Neither the correction nor this deletion has reached the database yet.
    clerk.doubleClickRow("dgVoucher", 0);
    clerk.click("cmdDelete");
    EXPECT_THAT(clerk.rows("dgVoucher"),
                ElementsAre("D'OR|CYAN|INK TRADERS|14-10-001|8|12.50|03/03/2026",
                            "D'OR|MAGENTA|INK TRADERS|14-10-001|4|12.50|09/03/2026"));
    EXPECT_EQ(contents(db), before);
    messages.take();

    // The 4 units were acceptable when typed, but a fifth has been issued since, so saving has to
    // check the limit against the stored row again.
    db.execute("UPDATE tblStock SET Issue = 5 WHERE SrNo = 2");
    clerk.click("cmdModifyStock");
    EXPECT_THAT(messages.take(),
                ElementsAre("Units can not be less than the 5 already issued from this stock"));
    db.execute("UPDATE tblStock SET Issue = 4 WHERE SrNo = 2");

    run(clerk, "mnuSPrintStock"); // another kind becomes the current one meanwhile
    clerk.click("optViewPlateStock");
    clerk.click("cmdViewCancel");
    failEachStatementOf([&] { clerk.click("cmdModifyStock"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Stock has modified successfully"));
    EXPECT_THAT(
        query("SELECT SrNo, Type, Units, UnitPrice, VDate FROM tblStock WHERE SrNo <= 3 ORDER BY SrNo"),
        ElementsAre("1|CYAN|8|12.5|2026-03-03", "2|MAGENTA|4|12.5|2026-03-09"));
    EXPECT_EQ(clerk.activeWindow(), "");
}

TEST_P(Consumables, BatchesLoadedWithoutAnOptionKeepTheirKind) {
    // No option is clicked, so the session's gStockItem is the only source of the kind, and the
    // window has to keep it for itself from then on.
    clerk.session.gStockItem = "PLATE";
    clerk.session.window<stock::frmStockModify>().open();
    clerk.fill("cmbBrandNameModify", "D'OR");
    clerk.click("cmdOkay");
    run(clerk, "mnuSPrintStock"); // makes ink the current kind
    clerk.click("cmdViewCancel");
    clerk.fill("cmbBrandName", "D'OR");
    EXPECT_THAT(clerk.items("cmbType"), ElementsAre("LARGE"));
}

TEST_P(Consumables, DeletingASelectionAsksFirstAndSparesWhatHasLeftIt) {
    loadCyanBatches();
    clerk.click("cmdDeleteStock");
    EXPECT_THAT(messages.take(), ElementsAre("?: Are you sure you want to delete this stock"));
    EXPECT_EQ(query("SELECT SrNo FROM tblStock").size(), 5);

    // Batch 1 is no longer cyan and so has left the loaded selection. It must survive and be
    // counted in the message, while batches 2 and 3 go.
    db.execute("UPDATE tblStock SET Type = 'BLACK' WHERE SrNo = 1");
    failEachStatementOf([&] {
        messages.answerYes();
        clerk.click("cmdDeleteStock");
    });
    EXPECT_TRUE(messages.take().last().startsWith("1 of these batches"));
    EXPECT_THAT(query("SELECT SrNo FROM tblStock ORDER BY SrNo"), ElementsAre("1", "4", "5"));
}

TEST_P(Consumables, ABatchChangedMeanwhileIsLeftAsTheOtherWorkstationWroteIt) {
    loadCyanBatches();
    // Another workstation changes the units of one batch, and carries a changed account code into another.
    db.execute("UPDATE tblStock SET Units = 9 WHERE SrNo = 1");
    db.execute("UPDATE tblStock SET PartyName = 'INK HOUSE', PartyCode = '14-10-009' WHERE SrNo = 3");
    clerk.doubleClickRow("dgVoucher", 0);
    clerk.fill("txtUnits", "11");
    clerk.click("cmdModify");
    messages.take();
    // The clerk has corrected only batch 2, yet the whole list is compared with the stored rows,
    // so batches 1 and 3 are both counted as changed.
    clerk.click("cmdModifyStock");
    EXPECT_THAT(messages.take(),
                ElementsAre("2 of these batches had been changed or deleted by another user and were left "
                            "alone; any others have been done"));
    EXPECT_THAT(query("SELECT SrNo, Units, PartyCode FROM tblStock WHERE SrNo <= 3 ORDER BY SrNo"),
                ElementsAre("1|9|14-10-001", "2|11|14-10-001", "3|5|14-10-009"));
}

TEST_P(Consumables, TheReportShowsOneBrandOverAPeriod) {
    db.execute("UPDATE tblStock SET Issue = 4 WHERE SrNo = 2");
    run(clerk, "mnuSPrintStock");
    clerk.fill({{"cmbBrandName", "UNKNOWN"}, {"mskDateFrom", "01032026"}, {"mskDateTo", "03032026"}});
    clerk.click("cmdSearch");
    EXPECT_THAT(messages.take(), ElementsAre("Type/colour is missing, please select type/colour"));
    clerk.type("d");
    clerk.photograph("frmStockPrint");
    const QStringList before = contents(db);
    clerk.click("cmdSearch");
    EXPECT_EQ(contents(db), before);
    const Printed printed = clerk.printed();
    EXPECT_EQ(printed.caption, "INK STOCK REPORT");
    EXPECT_FALSE(printed.lineWith("D'OR INK STOCK REPORT").isEmpty());
    // Cyan is 8 + 10 + 5 = 23 received, 4 issued and 19 left. The batches of 1 and 3 March show
    // that both ends of the period count.
    EXPECT_EQ(printed.lineWith("TOTAL CYAN"), "TOTAL CYAN|23|4|19");
    EXPECT_EQ(printed.lineWith("GRAND TOTAL"), "GRAND TOTAL|40,023|4|40,019");
}

TEST_P(Consumables, TheViewWindowHasAPanelForEmployeesAndOneForTheStore) {
    run(clerk, "mnuSViewEmployeeStock");
    clerk.fill("cmbPartyName", "BASHIR");
    EXPECT_EQ(clerk.text("cmbPartyCode"), "15-10-001");
    // Choosing an option leaves the session's kind alone; the button that shows the stock sets it.
    clerk.click("optBlanketStock");
    EXPECT_EQ(clerk.session.gStockItem, "");
    clerk.click("cmdBlanketStock");
    EXPECT_EQ(clerk.session.gStockItem, "BLANKET");
    clerk.photograph("frmStockSearch");

    clerk.session.window<stock::frmStockSearch>().openOnStoreStock();
    clerk.click("optViewPlateStock");
    clerk.fill({{"mskDateFrom", "20032026"}, {"mskDateTo", "20032026"}});
    clerk.photograph("frmStockSearch-store");
    clerk.click("cmdViewPlateStock");
    EXPECT_EQ(clerk.printed().caption, "PLATE STOCK REPORT");
    EXPECT_EQ(clerk.printed().lineWith("TOTAL LARGE"), "TOTAL LARGE|6|0|6");
}

} // namespace
} // namespace qorb::test
