/*
 * Drives the entry, modify and delete windows through a clerk's workstation and checks that a
 * denial of the menu item behind an open window stops its write. The fixture stores the accounts,
 * employee, item and stock that the entries refer to. Both tests walk a table of cases in the same
 * order: open the window and fill or load it while the right stands, add the denial row, copy the
 * database contents, click, then compare message and contents. Each case ends by removing its
 * denial, because later cases have to open their windows too.
 */
#include "mainwindow/commands.h"
#include "orders/services_book.h"
#include "payroll/employee_book.h"
#include "support/workstation.h"

// A right taken away from a user who is logged on, with the window of its menu item open: the next write of
// that window is refused, whatever the window still offers.

namespace qorb::test {
namespace {

using testing::ElementsAre;
using Entries = std::vector<std::pair<QString, QString>>;

// Holds what the windows look up, so that a click meets the missing right and not an unknown
// party, employee or item.
class TakenRights : public BooksTest {
protected:
    TakenRights() {
        db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
        // The entries type these codes as digits alone: "1810001" in a code box stands for account
        // 18-10-001.
        addAccount("18-10-001", "ALPHA MILLS");
        addAccount("14-10-001", "DIE WORKS");
        addAccount("12-10-001", "STOCK IN HAND");
        addAccount("20-12-001", "PAPER PURCHASES");
        addAccount("13-10-001", "ASLAM");
        // The employee has the code of the ASLAM account, which the salary and ink entries pick by
        // name or code. A constructor cannot use the ASSERT macros, so a refusal here is recorded
        // as a failure and the test body still runs.
        EXPECT_FALSE(TestWriter::transaction(db, [&] {
                         return payroll::addEmployee(
                             db, {"13-10-001", {}, 30'000, {2020, 3, 1}, {2025, 7, 1}, "ACTIVE"});
                     }).refused());
        // CARTON is the item that the modify case picks. The entry case uses the next code,
        // 20-10-005, and so does not clash with it.
        db.insert("tblItemCoding",
                  {{"ItemCode", "20-10-004"}, {"ItemName", "CARTON"}, {"UnitType", "DOZEN"}});
        // Eight units dated 1 March cover the one unit that the employee stock case asks for on 10
        // March.
        db.insert("tblStock", {{"Item", "INK"},
                               {"BrandName", "D'OR"},
                               {"Type", "CYAN"},
                               {"PartyName", "DIE WORKS"},
                               {"PartyCode", "14-10-001"},
                               {"Units", 8},
                               {"VDate", QDate(2026, 3, 1)}});
    }
};
ON_BOTH_ENGINES(TakenRights);

// Covers the windows that add something new or change a value picked by name, where filling the
// boxes is all the preparation needed.
TEST_P(TakenRights, AWriteIsRefusedOnceItsMenuItemIsDenied) {
    // Date boxes take day, month, year without separators, so "31072026" is 31 July 2026.
    const struct {
        QString menuItem;
        Entries entries;
        QString button;
    } writes[] = {
        {"mnuEnterPurchaseOrder",
         {{"mskDate", "05032026"},
          {"cmbPartyName", "ALPHA MILLS"},
          {"cmbDesc", "BOX"},
          {"txtQuantity", "1"},
          {"txtUnitPrice", "5"}},
         "cmdSave"},
        {"mnuEnterDeliveryChallan",
         {{"mskDate", "05032026"}, {"cmbPartyName", "ALPHA MILLS"}, {"cmbDesc", "BOX"}, {"txtQuantity", "1"}},
         "cmdSave"},
        {"mnuEnterJobCard",
         {{"mskDate", "05032026"},
          {"mskIssueDate", "05032026"},
          {"cmbPartyName", "ALPHA MILLS"},
          {"mskPODate", "01032026"},
          {"txtQuantity", "500"}},
         "cmdSave"},
        {"mnuEnterOtherServices",
         {{"mskPartyCode", "1810001"}, {"txtPaidAmount", "5"}, {"mskSupplierCode", "1410001"}},
         "cmdOkay"},
        {"mnuSEnterStock",
         {{"txtBillNo", "B1"},
          {"mskDate", "05032026"},
          {"mskPartyCode", "1410001"},
          {"mskPurchaseCode", "2012001"},
          {"txtItemDesc", "PAPER"},
          {"txtQuantity", "1"},
          {"txtUnitRate", "5"}},
         "cmdSave"},
        {"mnuEnterClosingStock",
         {{"mskDate", "05032026"},
          {"mskPartyCode", "1210001"},
          {"txtItemDesc", "PAPER"},
          {"txtAmount", "5"},
          {"mskPurchaseCode", "2012001"}},
         "cmdSave"},
        {"mnuSEmployeeStock",
         {{"cmbPartyName", "ASLAM"}, {"txtUnits", "1"}, {"mskDate", "10032026"}},
         "cmdInkStock"},
        {"mnuEnterItemCoding", {{"mskItemCode", "2010005"}, {"txtItemName", "TRAY"}}, "cmdOk"},
        {"mnuModifyItemCoding", {{"cmbOldItemName", "CARTON"}, {"txtSaleRate", "4"}}, "cmdModify"},
        {"mnuEModifyMonthlySalary", {{"mskEmployeeCode", "1310001"}, {"txtSalary", "35000"}}, "cmdModify"},
        {"mnuUEmployeeSalary", {{"mskDate", "31072026"}, {"cmbEmployeeName", "ASLAM"}}, "cmdNew"},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.menuItem.toStdString());
        // Opened by its menu item, or as the program opens the items that the menu does not show.
        if (const Commands commands = stockCommands(); write.menuItem == "mnuSEmployeeStock")
            commands.at(write.menuItem)(clerk.session);
        else
            clerk.choose(write.menuItem);
        // Filled before the denial, so the click is the first step taken without the right.
        clerk.fill(write.entries);
        // A row here denies the item to the named user, so the case depends on the clerk being
        // logged on as ADMINISTRATOR.
        db.insert("tblUserRights", {{"UserName", "ADMINISTRATOR"}, {"Menu", write.menuItem}});
        // Copied after the denial is inserted, otherwise that row itself could count as a change.
        const QStringList before = contents(db);
        clerk.click(write.button);
        // Exactly one message may come up: a success message beside the refusal would fail the
        // case as well.
        EXPECT_THAT(messages.take(),
                    ElementsAre("Your rights no longer allow this, so nothing has been written"));
        EXPECT_EQ(contents(db), before);
        db.execute("DELETE FROM tblUserRights");
    }
}

// Here a record has to exist and be loaded before the right goes. Modify and delete cases share
// record 1, so each relies on the refusal before it having left that record in place.
TEST_P(TakenRights, AModificationOrDeletionIsRefusedOnceItsMenuItemIsDenied) {
    // The columns that purchase orders and delivery challans have in common. Each gets a copy with
    // its own number column added, and the order a unit price as well.
    const db::Record line{{"TitleName", "KORVELS"},
                          {"RecordNo", 1},
                          {"PartyCode", "18-10-001"},
                          {"PartyName", "ALPHA MILLS"},
                          {"VDate", QDate(2026, 3, 5)},
                          {"Description", "BOX"},
                          {"Quantity", 10},
                          {"Type", "PCS"}};
    db::Record order = line;
    order.insert(order.end(), {{"PONo", 1}, {"UnitPrice", 5}});
    db.insert("tblPurchaseOrder", order);
    db::Record challan = line;
    challan.emplace_back("DeliveryChallanNo", 1);
    db.insert("tblDeliveryChallan", challan);
    db.insert("tblJobCard", {{"JobCardNo", 1},
                             {"VDate", QDate(2026, 3, 5)},
                             {"IssueDate", QDate(2026, 3, 5)},
                             {"PODate", QDate(2026, 3, 1)},
                             {"PartyCode", "18-10-001"},
                             {"PartyName", "ALPHA MILLS"},
                             {"Quantity", "500"}});
    EXPECT_FALSE(TestWriter::transaction(db, [&] {
                     return orders::addServices(
                         db, {1, "", {2026, 3, 5}, "DIE", "18-10-001", 9, "14-10-001", 5, ""},
                         {"A", {2026, 3, 5}});
                 }).refused());

    // Returns a closure that the table stores and the loop runs later. The parameters are
    // references, so [=] has to copy the strings; captured by reference they would be gone by
    // then.
    const auto loadLine = [this](const QString& menuItem, const QString& numberBox, const QString& grid) {
        return [=, this] {
            clerk.choose(menuItem);
            // Tab leaves the number box, and the double click then picks the single line stored
            // under number 1.
            clerk.fill(numberBox, "1\t");
            clerk.doubleClickRow(grid, 0);
        };
    };
    // For windows that load the whole record on Enter in the number box, with no grid row to pick.
    const auto loadNumber = [this](const QString& menuItem, const QString& numberBox) {
        return [=, this] {
            clerk.choose(menuItem);
            clerk.fill(numberBox, "1\n");
        };
    };
    // Saves a line through the entry window first, then opens the window under test and picks the
    // first row. Since the closure runs once per case, the same entries are typed again for the
    // delete case.
    const auto pickStockLine = [this](const QString& enter, const Entries& entries, const QString& menuItem) {
        return [=, this] {
            clerk.choose(enter);
            clerk.fill(entries);
            clerk.click("cmdSave");
            // Drops what the save reported, so that the refusal is the only message left to
            // compare later.
            messages.take();
            clerk.choose(menuItem);
            clerk.doubleClickRow("dg", 0);
        };
    };
    const Entries bill{{"txtBillNo", "B1"},         {"mskDate", "05032026"},
                       {"mskPartyCode", "1410001"}, {"mskPurchaseCode", "2012001"},
                       {"txtItemDesc", "PAPER"},    {"txtQuantity", "1"},
                       {"txtUnitRate", "5"}};
    const Entries closing{{"mskDate", "05032026"},
                          {"mskPartyCode", "1210001"},
                          {"txtItemDesc", "PAPER"},
                          {"txtAmount", "5"},
                          {"mskPurchaseCode", "2012001"}};
    // The menu item for other services stands here twice, because its one window has both a modify
    // and a delete button and the same denial must stop either.
    const struct {
        QString menuItem;
        std::function<void()> load;
        QString button;
    } writes[] = {
        {"mnuModifyPurchaseOrder", loadLine("mnuModifyPurchaseOrder", "txtPONo", "dg"), "cmdModify"},
        {"mnuDeletePurchaseOrder", loadLine("mnuDeletePurchaseOrder", "txtPONo", "dg"), "cmdDelete"},
        {"mnuModifyDeliveryChallan",
         loadLine("mnuModifyDeliveryChallan", "txtDeliveryChallanNo", "dgDeliveryChallan"), "cmdModify"},
        {"mnuDeleteDeliveryChallan",
         loadLine("mnuDeleteDeliveryChallan", "txtDeliveryChallanNo", "dgDeliveryChallan"), "cmdDelete"},
        {"mnuModifyJobCard", loadNumber("mnuModifyJobCard", "txtJobCardNo"), "cmdModify"},
        {"mnuDeleteJobCard", loadNumber("mnuDeleteJobCard", "txtJobCardNo"), "cmdDelete"},
        {"mnuModifyOtherServices", loadNumber("mnuModifyOtherServices", "txtVoucherNo"), "cmdModify"},
        {"mnuModifyOtherServices", loadNumber("mnuModifyOtherServices", "txtVoucherNo"), "cmdDelete"},
        {"mnuSModifyStock", pickStockLine("mnuSEnterStock", bill, "mnuSModifyStock"), "cmdModify"},
        {"mnuDeletePurchaseStock", pickStockLine("mnuSEnterStock", bill, "mnuDeletePurchaseStock"),
         "cmdDelete"},
        {"mnuModifyClosingStock", pickStockLine("mnuEnterClosingStock", closing, "mnuModifyClosingStock"),
         "cmdModify"},
        {"mnuDeleteClosingStock", pickStockLine("mnuEnterClosingStock", closing, "mnuDeleteClosingStock"),
         "cmdDelete"},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE((write.menuItem + ' ' + write.button).toStdString());
        // Has to come before the denial: it chooses the very menu item that is about to be denied.
        write.load();
        db.insert("tblUserRights", {{"UserName", "ADMINISTRATOR"}, {"Menu", write.menuItem}});
        const QStringList before = contents(db);
        clerk.click(write.button);
        EXPECT_THAT(messages.take(),
                    ElementsAre("Your rights no longer allow this, so nothing has been written"));
        EXPECT_EQ(contents(db), before);
        // Without this the next case could not open its window when it uses the same item, as the
        // two cases for other services do.
        db.execute("DELETE FROM tblUserRights");
    }
}

} // namespace
} // namespace qorb::test
