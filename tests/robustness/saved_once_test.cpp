/*
 * Saves documents through their windows while the connection is cut, and counts the rows in the
 * books by mark to see that each document is there once and whole. An Entry tells
 * saveEndingTheConnectionAfterTheCommit() how to fill a window, what to click and which message to
 * expect. That method cuts the connection at one statement after the commit, then at the next, and
 * at last loses the answer to a commit and saves again. The last two tests lose answers for salary
 * lines and consumable issues, and check the tables with queries of their own.
 */
#include "mainwindow/commands.h"
#include "payroll/employee_book.h"
#include "robustness/documents.h"
#include "robustness/own_server.h"
#include "support/workstation.h"

#include <QElapsedTimer>
#include <QThread>

// Once a window has saved a document, nothing of it may come back, whatever becomes of the connection.

namespace qorb::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A window that saves documents, and how its clerk enters the document with the given mark and amount.
struct Entry {
    const char* name;
    std::function<void(Workstation&, Messages&, const QString& mark, int amount)> enter;
    /// Pressed to save, and the message that says so.
    const char* save;
    // The whole message, with its "i: " and any full stop, because it is compared for equality and
    // not searched for.
    QString saved;
};

const Account customer{"18-10-001", "ALPHA MILLS"};

// Debits the customer and credits the bank with the same amount, so the voucher balances. F5 only
// enters a line; the voucher is saved later by the button in the Entry.
void enterVoucher(Workstation& clerk, Messages& messages, const QString& mark, int amount) {
    for (const auto& [account, side] : {std::pair(customer, "DR"), std::pair(bank, "CR")}) {
        clerk.fill({{"cmbPartyName", account.name},
                    {"txtDesc", mark},
                    {"txtAmount", QString::number(amount)},
                    {"cmbDBCR", side}});
        clerk.press(Qt::Key_F5);
        EXPECT_THAT(messages.take(), Contains("i: Party has Debited/Credited successfully"))
            << mark.toStdString();
    }
}

void enterCashVoucher(Workstation& clerk, Messages& messages, const QString& mark, int amount) {
    clerk.fill({{"cmbPartyName", customer.name}, {"txtDesc", mark}, {"txtAmount", QString::number(amount)}});
    clerk.press(Qt::Key_F5);
    EXPECT_THAT(messages.take(), Contains("i: Party has Debited/Credited successfully"))
        << mark.toStdString();
}

// The mark must stand in the item's description too, since storedDocuments() finds invoice rows by
// that column. With a quantity of 1 the amount is also the line's total.
void enterInvoice(Workstation& clerk, Messages& messages, const QString& mark, int amount) {
    clerk.fill({{"txtTermOfSale", mark}, {"cmbPartyName", customer.name}});
    clerk.fill({{"cmbDescSrNo", mark}, {"txtQuantity", "1"}, {"txtRate", QString::number(amount)}});
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(), Contains("i: Invoice Item has saved successfully")) << mark.toStdString();
}

// Receives 10 more than it pays, so that the two sides differ: for 100 the customer owes 110 and
// the supplier is due 100.
void enterServices(Workstation& clerk, Messages&, const QString& mark, int amount) {
    clerk.fill({{"mskPartyCode", customer.code},
                {"txtDescription", mark},
                {"txtReceivedAmount", QString::number(amount + 10)},
                {"txtPaidAmount", QString::number(amount)},
                {"mskSupplierCode", supplier.code}});
}

// Expects no message of its own, unlike the voucher and invoice entries, because here the SAVE
// that follows is what enters the line.
void enterOrderLine(Workstation& clerk, Messages&, const QString& mark, int amount) {
    clerk.fill({{"cmbPartyName", customer.name},
                {"cmbDesc", mark},
                {"txtQuantity", "1"},
                {"txtUnitPrice", QString::number(amount)}});
}

// Begins a new bill and types the date each time, so its test has no date to fill beforehand.
// Dates are typed as day, month and year: 05032026 is 5 March 2026.
void enterPurchaseBill(Workstation& clerk, Messages&, const QString& mark, int amount) {
    clerk.click("cmdNewVoucher");
    clerk.fill({{"txtBillNo", mark},
                {"mskDate", "05032026"},
                {"mskPartyCode", supplier.code},
                {"mskPurchaseCode", purchases.code},
                {"txtItemDesc", mark},
                {"txtQuantity", "1"},
                {"txtUnitRate", QString::number(amount)}});
}

const Account stock{"12-10-001", "STOCK IN HAND"};

// There is no price on this line, so the amount goes in as the quantity.
void enterChallanLine(Workstation& clerk, Messages&, const QString& mark, int amount) {
    clerk.fill(
        {{"cmbPartyName", customer.name}, {"cmbDesc", mark}, {"txtQuantity", QString::number(amount)}});
}

// The cheque is dated 1 April 2026, later than the 5 March that its test gives the window.
void enterCheque(Workstation& clerk, Messages&, const QString& mark, int amount) {
    clerk.fill({{"mskPartyCode", customer.code},
                {"mskChequeDate", "01042026"},
                {"txtDesc", mark},
                {"txtAmount", QString::number(amount)},
                {"mskBankCode", bank.code}});
}

void enterClosingStock(Workstation& clerk, Messages&, const QString& mark, int amount) {
    clerk.click("cmdNewVoucher");
    clerk.fill({{"mskDate", "05032026"},
                {"mskPartyCode", stock.code},
                {"txtItemDesc", mark},
                {"txtAmount", QString::number(amount)},
                {"mskPurchaseCode", purchases.code}});
}

// OwnServer must stay the first base: its constructor points the environment at the private server
// before BooksTest is set up, and its destructor stops that server only after BooksTest is gone.
class SavedOnce : protected OwnServer, public BooksTest {
protected:
    SavedOnce() {
        addAccount(customer.code, customer.name);
        for (const Account& account : {bank, supplier, purchases, stock})
            addAccount(account.code, account.name);
        db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
    }

    /// Ends the workstation's session from the server's side, as a restart or an administrator would.
    void endConnection() {
        const db::Parameters own{database.name};
        admin.execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ? AND "
                      "usename = 'sa'",
                      own);
        // pg_terminate_backend() only signals the session and returns. Without this wait the
        // workstation's next statement might still reach a session that is about to end. It gives
        // up after five seconds.
        QElapsedTimer waited;
        waited.start();
        while (admin.exists("SELECT 1 FROM pg_stat_activity WHERE datname = ? AND usename = 'sa'", own) &&
               waited.elapsed() < 5000)
            QThread::msleep(5);
    }

    /// How many rows of the books each document has, by the marks in their descriptions.
    std::map<QString, int> rowsByMark() {
        std::map<QString, int> found;
        for (const auto& [stored, document] : storedDocuments(db))
            found[stored] = int(document.rows.size());
        // storedDocuments() does not read these two tables, so their rows are added to the same
        // counts, again with unmarked ones under the empty mark.
        for (const char* table : {"tblPostDatedCheque", "tblDeliveryChallan"}) {
            for (const QString& description : db.texts(QString("SELECT Description FROM %1").arg(table)))
                ++found[marksIn(description).value(0)];
        }
        return found;
    }

    /// Enters and saves documents in the window, with the connection ended at the first, second, ...
    /// statement after the commit, until no statement follows it. Each must be in the books once, whole.
    void saveEndingTheConnectionAfterTheCommit(const Entry& entry) {
        db::Connection& workstation = clerk.session.db();
        QStringList marks;
        std::map<QString, int> rowsOfOne;
        bool ended = false;
        // `after` is the statement to cut at, counted from the commit, and the loop ends with the
        // first save that has too few statements to reach it. If three follow the commit, rounds 1
        // to 3 are cut and round 4 is the last, which makes five documents with the undisturbed
        // one.
        for (int after = 0; after == 0 || ended; ++after) {
            const QString mark = QString("W0D%1").arg(after);
            marks << mark;
            entry.enter(clerk, messages, mark, 100 + after);
            bool committed = false;
            ended = after == 0; // the first is saved undisturbed, to know what a document leaves
            // Set only after the document is entered, so that a commit made while entering does
            // not count. COMMIT is noted after the check, so it is not counted itself: with
            // `after` at 1 the connection ends just before the statement that follows it. Once
            // `left` is 0 the hook does nothing more, so a round cuts at most once.
            workstation.beforeStatement = [&, left = after](const QString& sql) mutable {
                if (committed && left > 0 && --left == 0) {
                    ended = true;
                    endConnection();
                }
                committed |= sql == "COMMIT";
            };
            clerk.click(entry.save);
            // The hook refers to variables of this round and must not outlive it; it would also go
            // on counting during the second click below.
            workstation.beforeStatement = {};
            QStringList shown = messages.take();
            EXPECT_THAT(shown, Contains(entry.saved)) << mark.toStdString();
            if (shown.filter("was lost").size() > 0) {
                // Saved, but beginning the next was cut off: SAVE again begins it, and saves nothing.
                clerk.click(entry.save);
                shown += messages.take();
                EXPECT_EQ(shown.count(entry.saved), 2) << shown.join(", ").toStdString();
            }

            std::map<QString, int> found = rowsByMark();
            // Reads without operator[], which would add an entry of 0 to `found` and make the
            // comparison with `wanted` fail.
            const auto rowsOf = [&](const QString& stored) {
                return found.contains(stored) ? found[stored] : 0;
            };
            if (after == 0) {
                rowsOfOne = {{mark, rowsOf(mark)}, {"", rowsOf("")}};
                ASSERT_GT(rowsOfOne[mark], 0) << "The document cannot be told by its mark";
            }
            // The whole books are compared, so a missing row, a doubled one and one under a
            // strange mark all fail. If a document leaves two marked rows and one unmarked, three
            // documents must give 2 for each mark and 3 for the empty one. A count of 0 is erased
            // because `found` has no entry for it.
            std::map<QString, int> wanted{{"", rowsOfOne[""] * int(marks.size())}};
            for (const QString& saved : marks)
                wanted[saved] = rowsOfOne[marks.front()];
            if (wanted[""] == 0)
                wanted.erase("");
            ASSERT_EQ(found, wanted) << mark.toStdString() << " after " << shown.join(", ").toStdString();
        }
        // With no statement after the commit, the loop would stop after two documents and no
        // connection would have been ended.
        EXPECT_GT(marks.size(), 2) << "The save ends with its commit";

        // The next one is written and its clerk never hears so: saving it again only says that it was saved.
        const QString mark = QString("W0D%1").arg(marks.size());
        entry.enter(clerk, messages, mark, 100 + int(marks.size()));
        {
            // Made after the entry, so that the commit it holds is the one from the click. Its
            // destructor lifts the server's setting again before the second SAVE below, whose
            // commit would otherwise wait as well.
            const LostAnswer lost;
            clerk.click(entry.save);
            const QStringList doubt = messages.take();
            ASSERT_EQ(doubt.size(), 1);
            EXPECT_TRUE(doubt[0].endsWith("please look before you save it again")) << doubt[0].toStdString();
        }
        clerk.click(entry.save);
        EXPECT_THAT(messages.take(), Contains(entry.saved));
        // 0 would mean that the document was lost, and twice the usual count that it was saved
        // again.
        EXPECT_EQ(rowsByMark()[mark], rowsOfOne[marks.front()]);
    }

    /// Clicks the button, and the answer to the commit of its write is lost once the commit has been carried
    /// out, as when the link breaks just then. The window says that it may or may not have been saved.
    void clickLosingTheAnswer(const QString& button) {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(clerk.losingTheAnswer([&] { clerk.click(button); }));
        const QStringList doubt = messages.take();
        EXPECT_EQ(doubt.filter("may or may not have been saved").size(), 1) << doubt.join(", ").toStdString();
    }

    // Logs in as postgres and not as sa, so endConnection() does not end the session that it works
    // with.
    db::Connection admin = superuser();
};
// PostgreSQL alone, because the fixture ends sessions and holds commits by that server's own
// functions and settings.
INSTANTIATE_TEST_SUITE_P(, SavedOnce, testing::Values(db::Engine::Postgres),
                         testing::PrintToStringParamName());

TEST_P(SavedOnce, Journal) {
    clerk.choose("mnuPJournalVoucher");
    clerk.fill("mskDate", "05032026");
    saveEndingTheConnectionAfterTheCommit(
        {"Journal", enterVoucher, "cmdModifyVoucher", "i: Voucher has saved successfully"});
}

TEST_P(SavedOnce, CashPaid) {
    clerk.choose("mnuPCashPaidVoucher");
    clerk.fill("mskDate", "05032026");
    saveEndingTheConnectionAfterTheCommit(
        {"CashPaid", enterCashVoucher, "cmdModifyVoucher", "i: Voucher has saved successfully"});
}

TEST_P(SavedOnce, Invoice) {
    clerk.choose("mnuEnterInvoice");
    clerk.fill("mskDate", "05032026");
    saveEndingTheConnectionAfterTheCommit(
        {"Invoice", enterInvoice, "cmdModifyInvoice", "i: Invoice has saved successfully"});
}

TEST_P(SavedOnce, OtherServices) {
    clerk.choose("mnuEnterOtherServices");
    clerk.fill("mskDate", "05032026");
    saveEndingTheConnectionAfterTheCommit(
        {"Services", enterServices, "cmdOkay", "i: Other services has saved successfully"});
}

TEST_P(SavedOnce, PurchaseOrder) {
    // New is clicked once, before the loop, so each mark here stands for a line that is entered
    // without starting another order.
    clerk.choose("mnuEnterPurchaseOrder");
    clerk.click("cmdNew");
    clerk.fill("mskDate", "05032026");
    saveEndingTheConnectionAfterTheCommit(
        {"Order", enterOrderLine, "cmdSave", "i: Item entry has saved successfully"});
}

TEST_P(SavedOnce, DeliveryChallan) {
    clerk.choose("mnuEnterDeliveryChallan");
    clerk.fill("mskDate", "05032026");
    saveEndingTheConnectionAfterTheCommit(
        {"Challan", enterChallanLine, "cmdSave", "i: Item entry has saved successfully"});
}

TEST_P(SavedOnce, PurchaseBill) {
    clerk.choose("mnuSEnterStock");
    saveEndingTheConnectionAfterTheCommit(
        {"Purchase", enterPurchaseBill, "cmdSave", "i: Purchase stock has been saved successfully."});
}

TEST_P(SavedOnce, PostDatedCheque) {
    clerk.choose("mnuPostDatedCheque");
    clerk.fill("mskDate", "05032026");
    saveEndingTheConnectionAfterTheCommit(
        {"Cheque", enterCheque, "cmdSave", "i: Post dated cheque has saved successfully."});
}

TEST_P(SavedOnce, ClosingStock) {
    clerk.choose("mnuEnterClosingStock");
    saveEndingTheConnectionAfterTheCommit(
        {"ClosingStock", enterClosingStock, "cmdSave", "i: Closing stock has been saved successfully."});
}

TEST_P(SavedOnce, ASalaryLineWhoseAnswerWasLostIsShownOnItsSheetOnce) {
    for (const auto& [code, name] : {std::pair{"13-10-001", "ASLAM"}, {"13-10-002", "BUSHRA"}}) {
        addAccount(code, name);
        ASSERT_FALSE(
            TestWriter::transaction(db, [&] {
                return payroll::addEmployee(db, {code, {}, 30'000, {2020, 3, 1}, {2025, 7, 1}, "ACTIVE"});
            }).refused());
    }
    // Reads all salary lines, so a line added twice shows up as well as one on the wrong sheet.
    const auto stored = [&] {
        return query("SELECT VoucherNo, VDate, EmployeeName FROM tblEmployeeSalary ORDER BY SrNo");
    };
    clerk.choose("mnuUEmployeeSalary");
    clerk.fill({{"mskDate", "31072026"}, {"cmbEmployeeName", "ASLAM"}});
    clickLosingTheAnswer("cmdNew");

    // Choosing EMPLOYEE SALARY again first shows the line on its sheet and says so, and only then begins the
    // new sheet, which the next line goes on: the July sheet stays in July.
    clerk.choose("mnuUEmployeeSalary");
    EXPECT_THAT(messages.take(), ElementsAre("i: ASLAM has been saved on salary sheet # 1 of 31/07/2026"));
    // Number 1 belongs to the July line, although its clerk was never told that it was saved.
    EXPECT_EQ(clerk.text("txtVoucherNo"), "2");
    clerk.fill({{"mskDate", "31082026"}, {"cmbEmployeeName", "BUSHRA"}});
    clerk.click("cmdNew");
    EXPECT_THAT(stored(), ElementsAre("1|2026-07-31|ASLAM", "2|2026-08-31|BUSHRA"));

    // Pressed again in the window itself, the button shows the line in place of adding it a second time.
    clerk.fill("cmbEmployeeName", "ASLAM");
    clickLosingTheAnswer("cmdNew");
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(), ElementsAre("i: ASLAM has been saved on salary sheet # 2 of 31/08/2026"));
    // BUSHRA and ASLAM, both on the August sheet; a third row would be the repeated click.
    EXPECT_EQ(clerk.rows("dgVoucher").size(), 2);
    // ASLAM rightly stands here twice, once on each month's sheet.
    EXPECT_THAT(stored(), ElementsAre("1|2026-07-31|ASLAM", "2|2026-08-31|BUSHRA", "2|2026-08-31|ASLAM"));
}

TEST_P(SavedOnce, AConsumableIssueWhoseAnswerWasLostIsIssuedOnce) {
    addAccount("15-10-001", "BASHIR");
    // Eight units are in stock, enough for the issues of 5 and 3 below but not for 5 twice.
    db.insert("tblStock", {{"Item", "INK"},
                           {"BrandName", "D'OR"},
                           {"Type", "CYAN"},
                           {"PartyName", supplier.name},
                           {"PartyCode", supplier.code},
                           {"Units", 8},
                           {"UnitPrice", 12.5},
                           {"VDate", QDate(2026, 3, 1)}});
    stockCommands().at("mnuSEmployeeStock")(clerk.session);
    clerk.fill({{"cmbPartyName", "BASHIR"}, {"txtUnits", "5"}, {"mskDate", "10032026"}});
    clickLosingTheAnswer("cmdInkStock");
    // Reports success like a first issue, so only the tables can tell that nothing was issued
    // again: Issue must stay at 5 and the employee must have one row.
    clerk.click("cmdInkStock");
    EXPECT_THAT(messages.take(), ElementsAre("i: INK stock has sended to employee successfully"));
    EXPECT_THAT(query("SELECT Units, Issue FROM tblStock"), ElementsAre("8|5"));
    EXPECT_THAT(query("SELECT PartyName, Units, Issue FROM tblEmployeeStock"), ElementsAre("BASHIR|5|0"));

    // The next issue is a new one.
    clerk.fill("txtUnits", "3");
    // The message is the same as before, so the stock shows that this one was carried out: 5 and 3
    // make 8.
    clerk.click("cmdInkStock");
    EXPECT_THAT(messages.take(), ElementsAre("i: INK stock has sended to employee successfully"));
    EXPECT_THAT(query("SELECT Units, Issue FROM tblStock"), ElementsAre("8|8"));
}

} // namespace
} // namespace qorb::test
