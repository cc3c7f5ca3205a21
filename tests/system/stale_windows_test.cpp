/*
 * Sets two workstations against each other on stored documents: B loads one, A changes or replaces
 * it, and B's next write must be refused without touching the books. StaleWindows holds the
 * accounts, both workstations and the helpers; expectRefused checks the message, the focus and the
 * full contents around a click. The tests then load the document again in B and expect the same
 * write to pass. Ending the year makes numbers start again at 1, which gives a new document the
 * number that B still shows.
 */
#include "orders/services_book.h"
#include "payroll/employee_book.h"
#include "payroll/salary_book.h"
#include "reports/year_end_book.h"
#include "support/workstation.h"
#include "vouchers/cheque_book.h"

// A window left open on a stored document, on workstation B, while workstation A changes that document, or
// ends the year and makes a new document of the same number.

namespace qorb::test {
namespace {

using testing::ElementsAre;

// The year that endYear opens. Documents dated up to 30 June 2026 belong to the one before it, and
// those made afterwards are dated in July.
const Period newYear{{2026, 7, 1}, {2027, 6, 30}};

/// The windows that modify an order or a challan, and number 1 of the title KORVELS in each.
struct LineWindow {
    // The two windows work alike but differ in table, number column, menu and control names, so
    // the tests run one sequence over both rows.
    QString table;
    QString numberColumn;
    QString menu;
    QString numberBox;
    QString grid;
    // The refusal message starts with this text, so it has to match the window's wording exactly.
    QString document;
};
const LineWindow lineWindows[] = {
    {"tblPurchaseOrder", "PONo", "mnuModifyPurchaseOrder", "txtPONo", "dg", "Purchase order # 1 of KORVELS"},
    {"tblDeliveryChallan", "DeliveryChallanNo", "mnuModifyDeliveryChallan", "txtDeliveryChallanNo",
     "dgDeliveryChallan", "Delivery challan # 1 of KORVELS"},
};

class StaleWindows : public BooksTest {
protected:
    StaleWindows() {
        // The codes typed in the windows lack the dashes, so 1810002 picks 18-10-002 from this
        // list.
        addAccount("18-10-001", "ALPHA");
        addAccount("18-10-002", "BETA");
        addAccount("14-10-001", "INK CO");
        addAccount("12-10-001", "STOCK IN HAND");
        addAccount("20-12-001", "PAPER PURCHASES");
    }

    // An employee needs an account of the same code, so the account is added first. A refusal ends
    // this helper only, not the test that called it.
    void employ(const QString& code, const QString& name, Amount salary) {
        addAccount(code, name);
        ASSERT_FALSE(
            TestWriter::transaction(db, [&] {
                return payroll::addEmployee(db, {code, {}, salary, {2020, 3, 1}, {2025, 7, 1}, "ACTIVE"});
            }).refused());
    }

    // Closes the year directly in the books, without a window, so B's open window gets no notice
    // of it. The callback for progress does nothing.
    void endYear() {
        ASSERT_FALSE(TestWriter::transaction(db, [&] {
                         return reports::closeYear(db, newYear, {"A", newYear.from}, [](int) {});
                     }).refused());
    }

    /// B's click is refused, naming the document, and nothing is written: A's work stands as it is. The focus
    /// stays, so that clicking again does not load the document unseen.
    void expectRefused(const QString& button, const QString& document) {
        // Read just before the click, so the comparison covers whatever A has stored up to then
        // and fails on any row the refused click might write.
        const QStringList before = contents(db);
        b.click(button);
        EXPECT_THAT(
            messages.take(),
            testing::Contains(
                document +
                " has changed since it was loaded, so nothing has been written. Please load it again."));
        EXPECT_EQ(b.focused(), button);
        EXPECT_EQ(contents(db), before);
    }

    // One text per row in the order of SrNo, such as "1|2025-10-01|18-10-001|9000". Rows of a
    // closed year would show up here too if they were still in the table.
    QStringList ledger(const QString& type) {
        return query("SELECT VoucherNo, VDate, PartyCode, PartyBalance FROM tblPartyBalance "
                     "WHERE VoucherType = ? ORDER BY SrNo",
                     {type});
    }

    // A second name for the fixture's clerk, so the tests read as A against B. A is a workstation
    // of its own on the same database.
    Workstation& b = clerk;
    Workstation a{database};
};
ON_BOTH_ENGINES(StaleWindows);

// Follows one voucher through a change by A, a new load, a change by B and the end of the year. In
// both refused cases number 1 still exists, so finding the number is not enough to allow a write.
TEST_P(StaleWindows, ModifyOtherServicesWritesOnlyTheVoucherItLoaded) {
    const QString updated = "i: Other services has updated successfully";
    ASSERT_FALSE(TestWriter::transaction(db, [&] {
                     return orders::addServices(
                         db, {1, "", {2025, 10, 1}, "PRINTING", "18-10-001", 8000, "14-10-001", 6500, ""},
                         {"A", {2025, 10, 1}});
                 }).refused());
    const auto load = [](Workstation& at) {
        at.choose("mnuModifyOtherServices");
        // The line end leaves the number box, and that loads the voucher.
        at.fill("txtVoucherNo", "1\n");
    };
    load(b);

    load(a);
    a.fill("txtReceivedAmount", "9000");
    a.click("cmdModify");
    EXPECT_THAT(messages.take(), ElementsAre(updated));
    // Delete is tried after the refused modification, which shows that a refusal does not quietly
    // bring B's copy up to date.
    for (const char* button : {"cmdModify", "cmdDelete"})
        expectRefused(button, "Other services voucher # 1");
    // With 9000 received and 6500 paid, the difference of 2500 goes to 20-10-001 with a minus
    // sign, so the three rows add up to zero.
    EXPECT_THAT(ledger("OS"), ElementsAre("1|2025-10-01|18-10-001|9000", "1|2025-10-01|14-10-001|-6500",
                                          "1|2025-10-01|20-10-001|-2500"));

    // Loaded again, the voucher is B's to change.
    b.fill("txtVoucherNo", "1\n");
    EXPECT_EQ(b.text("txtReceivedAmount"), "9000");
    // Changes the other amount, so the voucher afterwards carries A's 9000 and B's 7500 together.
    b.fill("txtPaidAmount", "7500");
    b.click("cmdModify");
    EXPECT_THAT(messages.take(), ElementsAre(updated));

    // After a modification the focus is back in the number box, and leaving it loads the voucher again.
    b.fill("txtVoucherNo", "1\n");
    // B now holds the voucher as stored, so the refusal after the end of the year can come only
    // from the new voucher and not from B's own last save.
    EXPECT_EQ(b.text("txtPaidAmount"), "7500");

    endYear();
    a.choose("mnuEnterOtherServices");
    a.fill({{"mskPartyCode", "1810002"},
            {"mskDate", "10072026"},
            {"txtDescription", "BINDING"},
            {"txtReceivedAmount", "3000"},
            {"txtPaidAmount", "2000"},
            {"mskSupplierCode", "1410001"}});
    a.click("cmdOkay");
    EXPECT_THAT(messages.take(), ElementsAre("i: Other services has saved successfully"));
    // B still shows the voucher of the old year. The new number 1 has another customer, date and
    // amounts, and a write by number alone would overwrite or delete it.
    b.fill("txtPaidAmount", "6000");
    for (const char* button : {"cmdModify", "cmdDelete"})
        expectRefused(button, "Other services voucher # 1");
    // Only the new voucher is left, with 3000 less 2000 giving 1000 on 20-10-001.
    EXPECT_THAT(ledger("OS"), ElementsAre("1|2026-07-10|18-10-002|3000", "1|2026-07-10|14-10-001|-2000",
                                          "1|2026-07-10|20-10-001|-1000"));
}

// The entry window adds lines to a bill it has already written, so it too holds a document. The
// bill is first extended by A and later replaced by a new one with the same number.
TEST_P(StaleWindows, EnterStockAddsALineOnlyToTheBillItWrote) {
    const QString saved = "i: Purchase stock has been saved successfully.";
    // Fills just the header. No voucher number is typed, so the first line saved starts a new bill
    // and gets its number then.
    const auto typeBill = [](Workstation& at, const QString& billNo, const QString& date) {
        at.choose("mnuSEnterStock");
        at.fill({{"txtBillNo", billNo},
                 {"mskDate", date},
                 {"mskPartyCode", "1410001"},
                 {"mskPurchaseCode", "2012001"}});
    };
    const auto saveLine = [](Workstation& at, const QString& rate) {
        at.fill({{"txtItemDesc", "PAPER"}, {"txtQuantity", "1"}, {"txtUnitRate", rate}});
        at.click("cmdSave");
    };
    typeBill(b, "B-OLD", "01032026");
    saveLine(b, "700");
    EXPECT_THAT(messages.take(), ElementsAre(saved));

    // A adds a line of its own to the bill.
    typeBill(a, "B-OLD", "01032026");
    // Typing the number after the header joins A to B's bill, where saving would otherwise start a
    // bill of its own.
    a.fill("txtVoucherNo", "1\n");
    saveLine(a, "20");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    b.fill({{"txtItemDesc", "INK"}, {"txtQuantity", "1"}, {"txtUnitRate", "50"}});
    expectRefused("cmdSave", "Purchase stock voucher # 1");

    // Loaded again by picking one of its lines, which shows its header as stored, the bill takes the line.
    b.doubleClickRow("dg", 0);
    EXPECT_EQ(b.text("txtUnitRate"), "700");
    b.fill({{"txtItemDesc", "INK"}, {"txtQuantity", "1"}, {"txtUnitRate", "50"}});
    b.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // The lines of 700, 20 and 50 make 770. The ledger keeps one pair of rows for the bill and
    // raises its amounts, not one pair for each line.
    EXPECT_THAT(ledger("PS"), ElementsAre("1|2026-03-01|14-10-001|-770", "1|2026-03-01|20-12-001|770"));

    endYear();
    a.click("cmdNewVoucher");
    typeBill(a, "B-NEW", "05072026");
    saveLine(a, "1000");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // Confirms that the new bill really took the old number. Without that the refusal below would
    // not test a number used twice.
    EXPECT_EQ(a.text("txtVoucherNo"), "1");
    b.fill({{"txtItemDesc", "INK"}, {"txtQuantity", "1"}, {"txtUnitRate", "50"}});
    // Nor does a second click save into the new bill.
    expectRefused("cmdSave", "Purchase stock voucher # 1");
    b.photograph("frmStock-overtaken");
    // Typing the number again loads the bill that has it now, header and all, and the line joins it as shown.
    b.fill("txtVoucherNo", "1\n");
    // B typed neither value: both come from the stored header. Had the old header stayed, the next
    // line would go into B-NEW under the number and date of B-OLD.
    EXPECT_EQ(b.text("txtBillNo") + '|' + b.text("mskDate"), "B-NEW|05/07/2026");
    b.fill({{"txtItemDesc", "INK"}, {"txtQuantity", "1"}, {"txtUnitRate", "50"}});
    b.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(query("SELECT VoucherNo, BillNo, VDate, Amount FROM tblPurchaseStock ORDER BY RecordNo"),
                ElementsAre("1|B-NEW|2026-07-05|1000", "1|B-NEW|2026-07-05|50"));
    // 1000 from A and 50 from B make 1050, and no trace of the 770 of the old year is left.
    EXPECT_THAT(ledger("PS"), ElementsAre("1|2026-07-05|14-10-001|-1050", "1|2026-07-05|20-12-001|1050"));
}

// The same course as for purchase stock, but here B loads again by typing the number, not by
// picking a line.
TEST_P(StaleWindows, EnterClosingStockAddsALineOnlyToTheVoucherItWrote) {
    const QString saved = "i: Closing stock has been saved successfully.";
    // The stock account is debited and the purchase account credited with the amount, so both
    // names are filled in for each line.
    const auto saveLine = [](Workstation& at, const QString& description, const QString& amount) {
        at.fill({{"cmbPartyName", "STOCK IN HAND"},
                 {"txtItemDesc", description},
                 {"txtAmount", amount},
                 {"cmbPurchaseName", "PAPER PURCHASES"}});
        at.click("cmdSave");
    };
    b.choose("mnuEnterClosingStock");
    b.fill("mskDate", "30062026");
    saveLine(b, "PAPER", "1250");
    EXPECT_THAT(messages.take(), ElementsAre(saved));

    a.choose("mnuEnterClosingStock");
    // The number loads the voucher first and the date is filled in after it. In the other order,
    // loading could replace the date just typed.
    a.fill({{"txtVoucherNo", "1\n"}, {"mskDate", "30062026"}});
    saveLine(a, "BOARD", "75");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    b.fill({{"txtItemDesc", "INK"}, {"txtAmount", "300"}});
    expectRefused("cmdSave", "Closing stock voucher # 1");
    b.fill("txtVoucherNo", "1\n");
    b.fill({{"txtItemDesc", "INK"}, {"txtAmount", "300"}});
    b.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // Three lines, PAPER, BOARD and INK, with two ledger rows each. Unlike a purchase bill,
    // closing stock posts a pair for every line.
    EXPECT_EQ(ledger("CS").size(), 6);

    endYear();
    a.click("cmdNewVoucher");
    a.fill("mskDate", "31072026");
    saveLine(a, "CARD", "500");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_EQ(a.text("txtVoucherNo"), "1");
    b.fill({{"txtItemDesc", "INK"}, {"txtAmount", "300"}});
    expectRefused("cmdSave", "Closing stock voucher # 1");
    // B's refused 300 appears nowhere, and the pair of 500 is all that the new year holds.
    EXPECT_THAT(ledger("CS"), ElementsAre("1|2026-07-31|12-10-001|500", "1|2026-07-31|20-12-001|-500"));
}

// Builds one document of each remaining kind and runs the same steps over them: B loads, A loads
// and changes, and B's buttons are refused one after another.
TEST_P(StaleWindows, EveryOtherWindowWritesADocumentOnlyAsItWasLoaded) {
    employ("13-10-001", "ASLAM", 30'000);
    employ("13-10-002", "BUSHRA", 45'000);
    const payroll::SheetKey sheet{"ES", 1, {2026, 7, 31}};
    const Stamp stamp{"A", sheet.date};
    // Goes from startSheet on to addLine, so the second line is added to the sheet as the first
    // call left it. The order of the two calls must stay.
    HeldDocument held;
    ASSERT_FALSE(TestWriter::transaction(db, [&] {
                     return payroll::startSheet(db, sheet, "ASLAM", {30'000}, stamp, held);
                 }).refused());
    ASSERT_FALSE(TestWriter::transaction(db, [&] {
                     return payroll::addLine(db, sheet, sheet.date, "BUSHRA", {45'000}, stamp, held);
                 }).refused());
    addAccount("19-11-001", "CITY BANK");
    ASSERT_FALSE(TestWriter::transaction(db, [&] {
                     return vouchers::addCheque(
                         db, {1, "ALPHA", {2026, 3, 5}, {2026, 4, 1}, "CHQ 4711", 2500, "CITY BANK"}, stamp);
                 }).refused());

    db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
    // Has no number, because the order and the challan name that column differently. The loop
    // below copies the record and adds PONo or DeliveryChallanNo with 1.
    const db::Record line{{"TitleName", "KORVELS"}, {"RecordNo", 1},       {"PartyCode", "18-10-001"},
                          {"PartyName", "ALPHA"},   {"VDate", sheet.date}, {"Description", "BOX"},
                          {"Quantity", 10},         {"Type", "PCS"}};
    for (const auto& [table, number] :
         {std::pair{"tblPurchaseOrder", "PONo"}, {"tblDeliveryChallan", "DeliveryChallanNo"}}) {
        db::Record record = line;
        record.emplace_back(number, 1);
        db.insert(table, record);
    }
    db.insert("tblJobCard", {{"JobCardNo", 1},
                             {"VDate", sheet.date},
                             {"IssueDate", sheet.date},
                             {"PartyCode", "18-10-001"},
                             {"PartyName", "ALPHA"},
                             {"PODate", sheet.date},
                             {"Quantity", "500"}});
    const auto loadLine = [](const QString& menu, const QString& numberBox, const QString& grid) {
        // Copies the three names into the function it returns. They are references to arguments
        // that are gone when the test calls it, so capturing by reference would leave it with
        // dangling names.
        return [=](Workstation& at) {
            at.choose(menu);
            at.fill(numberBox, "1\t");
            at.doubleClickRow(grid, 0);
        };
    };
    // Saves 77 through A and then types 5 into B without saving, so that B has a change of its own
    // to be refused.
    const auto changeQuantity = [&](Workstation& at) {
        at.fill("txtQuantity", "77");
        at.click("cmdModify");
        b.fill("txtQuantity", "5");
    };

    const auto loadCheque = [](Workstation& at) {
        at.choose("mnuModifyPostDatedCheque");
        at.fill("txtVoucherNo", "1\n");
    };
    const struct {
        QString document;
        std::function<void(Workstation&)> load;
        std::function<void(Workstation&)> change;
        // Clicked in turn on the same stale copy, so a later button also shows that the earlier
        // refusal has not refreshed it.
        QStringList buttons;
    } windows[] = {
        {"Post dated cheque # 1",
         loadCheque,
         [&](Workstation& at) {
             // Number 1 passes from the cheque of 2500 to 99, is deleted and then goes to CHQ 4712
             // over 700. B still holds the first state, so the number alone would lead it to
             // another cheque.
             at.fill("txtAmount", "99");
             at.click("cmdModify");
             // Then deleted, and its number given to another.
             loadCheque(at);
             at.click("cmdDelete");
             at.choose("mnuPostDatedCheque");
             at.fill({{"cmbPartyName", "ALPHA"},
                      {"mskDate", "06032026"},
                      {"mskChequeDate", "02042026"},
                      {"txtDesc", "CHQ 4712"},
                      {"txtAmount", "700"},
                      {"cmbBankName", "CITY BANK"}});
             at.click("cmdSave");
             b.fill("txtAmount", "50");
         },
         {"cmdModify", "cmdDelete"}},
        {"Salary sheet # 1 of 31/07/2026",
         [](Workstation& at) {
             at.choose("mnuPModifyEmployeeSalary");
             // The number and the date are typed one after the other, as both belong to the key of
             // a salary sheet.
             at.type("1\n31072026\n\n");
             at.doubleClickRow("dgVoucher", 0);
         },
         [&](Workstation& at) {
             at.fill("txtAdvance", "1000");
             at.click("cmdModify");
             b.fill("txtAdvance", "5");
             // Set for B's delete button, which asks first. The refusal has to come even though
             // the question is answered with yes.
             messages.answerYes(); // to deleting the line
         },
         {"cmdModify", "cmdDelete"}},
        {"Purchase order # 1 of KORVELS",
         loadLine("mnuModifyPurchaseOrder", "txtPONo", "dg"),
         changeQuantity,
         {"cmdModify", "cmdSave"}},
        {"Delivery challan # 1 of KORVELS",
         loadLine("mnuModifyDeliveryChallan", "txtDeliveryChallanNo", "dgDeliveryChallan"),
         changeQuantity,
         {"cmdModify"}},
        {"Job Card # 1",
         [](Workstation& at) {
             at.choose("mnuModifyJobCard");
             at.fill("txtJobCardNo", "1\n");
         },
         [&](Workstation& at) {
             at.fill("txtQuantity", "600");
             at.click("cmdModify");
             b.fill("txtQuantity", "5");
         },
         {"cmdModify"}},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.document.toStdString());
        window.load(b);
        // A loads after B and before any change, so both start from the same stored state and only
        // A's save separates them.
        window.load(a);
        window.change(a);
        // Clears what A's saves and deletions have said, so that expectRefused searches B's
        // messages alone.
        messages.take();
        for (const QString& button : window.buttons)
            expectRefused(button, window.document);
    }
    // All final values are A's. None of B's entries, 50, 5 or the advance of 5, has reached the
    // books.
    EXPECT_THAT(query("SELECT VoucherNo, VDate, Description, Amount FROM tblPostDatedCheque"),
                ElementsAre("1|2026-03-06|CHQ 4712|700"));
    EXPECT_THAT(query("SELECT EmployeeName, Advance FROM tblEmployeeSalary ORDER BY EmployeeName"),
                ElementsAre("ASLAM|1000", "BUSHRA|0"));
    for (const char* table : {"tblPurchaseOrder", "tblDeliveryChallan"})
        EXPECT_THAT(query(QString("SELECT Quantity FROM %1").arg(table)), ElementsAre("77"));
    EXPECT_THAT(query("SELECT Quantity FROM tblJobCard"), ElementsAre("600"));
}

// Covers the gap between reading a line for display and reading the document to hold it. If B held
// the later state, its write would pass and cover a change that its clerk never saw.
TEST_P(StaleWindows, APickedOrderOrChallanLineIsHeldAsItWasShown) {
    db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
    for (const LineWindow& window : lineWindows) {
        SCOPED_TRACE(window.document.toStdString());
        db.insert(window.table, {{"TitleName", "KORVELS"},
                                 {window.numberColumn, 1},
                                 {"RecordNo", 1},
                                 {"PartyCode", "18-10-001"},
                                 {"PartyName", "ALPHA"},
                                 {"VDate", QDate(2026, 7, 31)},
                                 {"Description", "BOX"},
                                 {"Quantity", 10},
                                 {"Type", "PCS"}});
        b.choose(window.menu);
        b.fill(window.numberBox, "1\t");

        // A changes the line just after B has read it for showing, as B goes on to read the whole document
        // (the double click picks more than once).
        qint64 changed = 10;
        // Runs before each statement of B's session. The update goes through the test's own
        // connection, so it does not set off the hook again.
        b.session.db().beforeStatement = [&](const QString& sql) {
            // Matches just the read of the whole document in this table, and each such read raises
            // the stored quantity by one: with two picks the first shows 10 and stores 11, and the
            // second shows 11 and stores 12.
            if (sql.startsWith("SELECT * FROM " + window.table + " WHERE TitleName"))
                db.update(window.table, {{"Quantity", ++changed}}, "RecordNo = ?", {1});
        };
        b.doubleClickRow(window.grid, 0);
        // Removed before B writes. The function refers to variables of this loop, and left in
        // place it would go on changing the line during the refused click.
        b.session.db().beforeStatement = {};
        // Stops if the hook never ran, since the line would then be unchanged and the rest would
        // test nothing.
        ASSERT_GT(changed, 10);
        // The box is one behind the books, 11 against 12 after two picks, so the clerk has not
        // seen the last change.
        EXPECT_EQ(b.text("txtQuantity"), QString::number(changed - 1));
        b.fill("txtQuantity", "5");
        expectRefused("cmdModify", window.document);
        EXPECT_THAT(query("SELECT Quantity FROM " + window.table), ElementsAre(QString::number(changed)));
    }
}

// Both kinds go through the same steps with the same figures: the other side stores 35000, B's
// 31000 is refused, and after loading again B's 31000 is stored.
TEST_P(StaleWindows, AnEmployeeOrAnItemIsModifiedOnlyAsItWasLoaded) {
    employ("13-10-001", "ASLAM", 30'000);
    db.insert("tblItemCoding", {{"ItemCode", "20-10-004"},
                                {"ItemName", "CARTON"},
                                {"CostRate", 2},
                                {"SaleRate", 3},
                                {"UnitType", "DOZEN"}});
    const auto loadItem = [](Workstation& at) {
        at.choose("mnuModifyItemCoding");
        at.fill("cmbOldItemName", "CARTON");
        // Enters the cost rate that is already stored. It serves to move the focus off the name
        // and changes nothing on the item.
        at.fill("txtCostRate", "2"); // leaving the name loads the item
    };
    const struct {
        QString record;
        std::function<void(Workstation&)> load;
        /// Another workstation's modification.
        std::function<void()> change;
        std::function<void(Workstation&)> loadAgain;
        QString box;
        QString stored;
        QString modified;
    } records[] = {
        {"Employee ASLAM",
         [](Workstation& at) {
             at.choose("mnuEModifyMonthlySalary");
             at.fill("mskEmployeeCode", "1310001");
         },
         [&] {
             a.choose("mnuEModifyMonthlySalary");
             a.fill({{"mskEmployeeCode", "1310001"}, {"txtSalary", "35000"}});
             a.click("cmdModify");
             EXPECT_THAT(messages.take(), ElementsAre("i: Employee salary has modified successfully"));
         },
         [](Workstation& at) { at.doubleClickRow("dgVoucher", 0); }, "txtSalary",
         "SELECT Salary FROM tblEmployeeInfo", "i: Employee salary has modified successfully"},
        // Its window loads the item again whenever it is activated, so the other workstation's change is made
        // through the test's own connection.
        {"Item CARTON", loadItem,
         [&] {
             // No condition is given, so the update reaches the whole table, which holds CARTON
             // alone.
             db.update("tblItemCoding", {{"SaleRate", 35000}});
         },
         loadItem, "txtSaleRate", "SELECT SaleRate FROM tblItemCoding",
         "i: Item name has been modified successfully."},
    };
    for (const auto& record : records) {
        SCOPED_TRACE(record.record.toStdString());
        record.load(b);
        record.change();
        b.fill(record.box, "31000");
        expectRefused("cmdModify", record.record);
        EXPECT_THAT(query(record.stored), ElementsAre("35000"));

        // Loaded again, it shows the other workstation's figure and is B's to change.
        record.loadAgain(b);
        // The box showed 31000 before, so finding 35000 proves that the figure was read from the
        // books again.
        EXPECT_EQ(b.text(record.box), "35000");
        b.fill(record.box, "31000");
        b.click("cmdModify");
        EXPECT_THAT(messages.take(), ElementsAre(record.modified));
        EXPECT_THAT(query(record.stored), ElementsAre("31000"));
    }
}

// A rename changes the stored lines but must not count as a change of the sheet. B goes on with
// its copy from before the rename, modifies one line and adds another without loading again.
TEST_P(StaleWindows, ASheetLoadedBeforeAnEmployeeIsRenamedTakesItsNextLines) {
    employ("13-10-001", "ASLAM", 30'000);
    employ("13-10-002", "BUSHRA", 45'000);
    // CHAND has no line on the sheet yet and is the one B adds at the end.
    employ("13-10-003", "CHAND", 20'000);
    const payroll::SheetKey sheet{"ES", 1, {2026, 7, 31}};
    const Stamp stamp{"A", sheet.date};
    HeldDocument held;
    ASSERT_FALSE(TestWriter::transaction(db, [&] {
                     return payroll::startSheet(db, sheet, "ASLAM", {30'000}, stamp, held);
                 }).refused());
    ASSERT_FALSE(TestWriter::transaction(db, [&] {
                     return payroll::addLine(db, sheet, sheet.date, "BUSHRA", {45'000}, stamp, held);
                 }).refused());
    b.choose("mnuPModifyEmployeeSalary");
    b.type("1\n31072026\n\n");
    b.doubleClickRow("dgVoucher", 0);

    // The rename is carried into the sheet's lines, and none of B's writes puts back the old name.
    a.choose("mnuPModifyPartyInfo");
    a.fill({{"cmbPartyName", "ASLAM"}, {"txtPartyName", "ASLAM KHAN"}});
    a.click("cmdPartyModify");
    messages.take();
    // An ASSERT, because the test has no meaning unless the rename has reached the stored lines
    // while B still shows the old name.
    ASSERT_THAT(query("SELECT EmployeeName FROM tblEmployeeSalary ORDER BY SrNo"),
                ElementsAre("ASLAM KHAN", "BUSHRA"));
    b.fill("txtAdvance", "1000");
    b.click("cmdModify");
    b.fill("cmbEmployeeName", "CHAND");
    b.click("cmdNew");
    // Both of B's writes succeed without a word, so an empty list means no refusal. The query
    // below is what proves that they were stored.
    EXPECT_THAT(messages.take(), testing::IsEmpty());
    EXPECT_THAT(query("SELECT EmployeeName, Advance FROM tblEmployeeSalary ORDER BY SrNo"),
                ElementsAre("ASLAM KHAN|1000", "BUSHRA|0", "CHAND|0"));
    QStringList shown;
    // Takes the first column of each row, the employee's name, to show that B's grid has also
    // taken over the new name.
    for (const QString& row : b.rows("dgVoucher"))
        shown << row.section('|', 0, 0);
    EXPECT_THAT(shown, ElementsAre("ASLAM KHAN", "BUSHRA", "CHAND"));
}

// The way out of a refusal: loading the document again must replace the held copy, so that the
// same click then passes.
TEST_P(StaleWindows, LoadingADocumentAgainAfterARefusalLetsTheNextWriteThrough) {
    db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
    const db::Record line{{"TitleName", "KORVELS"},
                          {"RecordNo", 1},
                          {"PartyCode", "18-10-001"},
                          {"PartyName", "ALPHA"},
                          {"VDate", QDate(2026, 7, 31)},
                          {"Description", "BOX"},
                          {"Quantity", 10},
                          {"Type", "PCS"}};
    for (const LineWindow& window : lineWindows) {
        SCOPED_TRACE(window.document.toStdString());
        db::Record record = line;
        record.emplace_back(window.numberColumn, 1);
        db.insert(window.table, record);
        // B loads first. The record is inserted in this round of the loop, so both hold the
        // quantity of 10.
        for (Workstation* at : {&b, &a}) {
            at->choose(window.menu);
            at->fill(window.numberBox, "1\t");
            at->doubleClickRow(window.grid, 0);
        }
        a.fill("txtQuantity", "77");
        a.click("cmdModify");
        messages.take();
        b.fill("txtQuantity", "5");
        expectRefused("cmdModify", window.document);

        // Typing the number again loads the document again.
        b.fill(window.numberBox, "1\t");
        // No line is picked again. The number typed anew loads the document, and the modification
        // still finds the line chosen before.
        b.fill("txtQuantity", "5");
        b.click("cmdModify");
        EXPECT_THAT(messages.take(), ElementsAre("i: Item has modified successfully"));
        // The quantity has gone from 10 through A's 77 to B's 5, and only the refused attempt in
        // between has left no mark.
        EXPECT_THAT(query("SELECT Quantity FROM " + window.table), ElementsAre("5"));
    }

    // Closing stock and the salary sheet are loaded again by picking a line.
    b.choose("mnuEnterClosingStock");
    b.fill({{"mskDate", "30062026"},
            {"cmbPartyName", "STOCK IN HAND"},
            {"txtItemDesc", "PAPER"},
            {"txtAmount", "1250"},
            {"cmbPurchaseName", "PAPER PURCHASES"}});
    b.click("cmdSave");
    b.choose("mnuModifyClosingStock");
    // B picks its line without typing a number, while A types the number first. Both come to the
    // same line of voucher 1 with 1250.
    b.doubleClickRow("dg", 0);
    a.choose("mnuModifyClosingStock");
    a.fill("txtVoucherNo", "1\n");
    a.doubleClickRow("dg", 0);
    a.fill("txtAmount", "1300");
    a.click("cmdModify");
    // Also drops the message from B's first save of the voucher, which has not been taken until
    // now.
    messages.take();
    b.fill("txtAmount", "1400");
    expectRefused("cmdModify", "Closing stock voucher # 1");
    b.doubleClickRow("dg", 0);
    // Shows A's 1300 in place of B's 1400, so the second pick has read the line again although the
    // same row was already chosen.
    EXPECT_EQ(b.text("txtAmount"), "1300");
    b.fill("txtAmount", "1400");
    b.click("cmdModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Closing stock has been modified successfully."));
    // The modification replaces the pair of 1300 with one of 1400 and does not add a further pair
    // to the ledger.
    EXPECT_THAT(ledger("CS"), ElementsAre("1|2026-06-30|12-10-001|1400", "1|2026-06-30|20-12-001|-1400"));
}

} // namespace
} // namespace qorb::test
