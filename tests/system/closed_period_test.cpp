// What lies on or before the closing date has been closed and reported: no window deletes it, moves it to an
// open day or changes it, whichever of the dates it is the window was opened with.

#include "core/closing_date_book.h"
#include "orders/services_book.h"
#include "payroll/employee_book.h"
#include "payroll/salary_book.h"
#include "support/workstation.h"
#include "vouchers/cheque_book.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compared whole with what the windows say, so a change of wording there has to be made here too.
const QString closed = "Sorry, you enter wrong date because data has closed at this date";
const QDate march5{2026, 3, 5};
// The documents of 5 March fall inside the closed period, while 05042026, typed below as the new
// date, is 5 April and open.
const QDate closing{2026, 3, 31};

/// Something a clerk tries on a loaded document, and the question it asks first, if any.
struct Attempt {
    QString what;
    // Receives the messages as well, so that it can prepare the answer to a question before the
    // click that raises it.
    std::function<void(Workstation&, Messages&)> act;
    // Left empty where the window asks nothing; refusal() then expects the closing message alone.
    QString question;
};

/// The messages of a refused attempt.
QStringList refusal(const Attempt& attempt) {
    // The order counts, since the list is compared as a whole: deleting the voucher gives the
    // question first and the closing message second.
    QStringList texts{closed};
    if (!attempt.question.isEmpty())
        texts.prepend(attempt.question);
    return texts;
}

/// A document of 05/03/2026, the window that loads it for a change, and what the clerk tries there.
struct Document {
    QString name;
    // Run anew before each attempt, because the attempt before it has left its own entries in the
    // window.
    std::function<void(Workstation&)> load;
    std::vector<Attempt> attempts;
};

// Built once and shared by both tests. The functions capture nothing and get the workstation
// passed in, so no state of one test reaches the next.
const std::vector<Document>& documents() {
    static const std::vector<Document> all{
        {"journal voucher 1",
         [](Workstation& clerk) {
             clerk.choose("mnuPModifyJournalVoucher");
             clerk.fill("cmbModifyVoucherType", "JV");
             clerk.type("\n1\n05032026\n\n");
         },
         {{"deleted",
           [](Workstation& clerk, Messages& messages) {
               // The answer has to be ready before the click, as the question comes up while the
               // click is being handled.
               messages.answerYes();
               clerk.click("cmdDeleteVoucher");
           },
           "?: Are you sure you want to delete this voucher"},
          {"moved to an open day",
           [](Workstation& clerk, Messages&) {
               // The new date is open, so a refusal can come only from the date the voucher was
               // stored with.
               clerk.fill("mskDate", "05042026");
               clerk.click("cmdModifyVoucher");
           }},
          {"changed on its own day",
           [](Workstation& clerk, Messages& messages) {
               // Both lines go from 5 to 7, so that the two sides of the voucher stay equal and
               // the closing date is what is left to refuse it.
               for (int line : {0, 1}) {
                   clerk.doubleClickRow("dgVoucher", line);
                   clerk.fill("txtAmount", "7");
                   clerk.click("cmdModify");
               }
               messages.take(); // the lines are changed in the window alone
               clerk.click("cmdModifyVoucher");
           }}}},
        {"post dated cheque 1",
         [](Workstation& clerk) {
             clerk.choose("mnuModifyPostDatedCheque");
             clerk.fill("txtVoucherNo", "1");
             clerk.type("\n");
         },
         {{"deleted", [](Workstation& clerk, Messages&) { clerk.click("cmdDelete"); }},
          {"moved to open days and changed",
           [](Workstation& clerk, Messages&) {
               // Both typed dates lie after 31 March, while the stored ones, received on 5 March
               // and due on 10 March, lie before it.
               clerk.fill({{"mskDate", "05042026"}, {"mskChequeDate", "10042026"}, {"txtAmount", "777"}});
               clerk.click("cmdModify");
           }},
          {"marked posted",
           [](Workstation& clerk, Messages&) {
               // No date is touched here: a new status alone already counts as a change to a
               // closed document.
               clerk.fill("cmbStatus", "POSTED");
               clerk.click("cmdModify");
           }}}},
        {"other services 1",
         [](Workstation& clerk) {
             clerk.choose("mnuModifyOtherServices");
             clerk.fill("txtVoucherNo", "1");
             clerk.type("\n");
         },
         {{"deleted", [](Workstation& clerk, Messages&) { clerk.click("cmdDelete"); }},
          {"moved to an open day and changed",
           [](Workstation& clerk, Messages&) {
               // 450 differs from both stored amounts, 500 and 420, so a write that slipped
               // through would show among the rows.
               clerk.fill({{"mskDate", "05042026"}, {"txtPaidAmount", "450"}});
               clerk.click("cmdModify");
           }},
          {"changed on its own day",
           [](Workstation& clerk, Messages&) {
               // The date stays at 5 March, so the stored date and the one in the window are both
               // closed.
               clerk.fill("txtPaidAmount", "450");
               clerk.click("cmdModify");
           }}}},
        {"salary sheet 1",
         [](Workstation& clerk) {
             clerk.choose("mnuPModifyEmployeeSalary");
             clerk.fill("txtShowVoucherNo", "1");
             clerk.type("\n05032026\n\n");
         },
         {{"deleted a line",
           [](Workstation& clerk, Messages& messages) {
               // Deleting works on the picked line, here the one of ASLAM that the fixture started
               // the sheet with; the question names him.
               clerk.doubleClickRow("dgVoucher", 0);
               messages.answerYes();
               clerk.click("cmdDelete");
           },
           "?: Do you really want to delete ASLAM from this sheet?"},
          {"moved to an open day and changed",
           [](Workstation& clerk, Messages&) {
               clerk.doubleClickRow("dgVoucher", 0);
               clerk.fill({{"mskDate", "05042026"}, {"txtAdvance", "1"}});
               clerk.click("cmdModify");
           }}}},
    };
    return all;
}

// Books holding the four documents that documents() loads by their number 1. The closing date is
// left to the tests, since one closes the day before loading and the other after it.
class ClosedPeriod : public BooksTest {
protected:
    /// Each kind of document once, dated 05/03/2026, while that day is still open.
    ClosedPeriod() {
        // The accounts come first, because the documents below refer to them by code or by name.
        addAccount("18-10-001", "ALPHA MILLS");
        addAccount("19-11-001", "CITY BANK");
        addAccount("13-10-001", "ASLAM");
        const Stamp stamp{"CLERK", march5};
        addVoucher("JV", march5, "21-10-001", "19-11-001", 5);
        // EXPECT and not ASSERT throughout, since ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_FALSE(TestWriter::transaction(db, [&] {
                         return vouchers::addCheque(db,
                                                    {.number = 1,
                                                     .partyName = "ALPHA MILLS",
                                                     .received = march5,
                                                     .due = {2026, 3, 10},
                                                     .amount = 100,
                                                     .bankName = "CITY BANK"},
                                                    stamp);
                     }).refused());
        // This function returns nothing, so each refusal is checked inside it rather than on the
        // result of the transaction.
        TestWriter::transaction(db, [&] {
            EXPECT_FALSE(orders::addServices(
                             db, {1, "55", march5, "DIE CUTTING", "18-10-001", 500, "19-11-001", 420}, stamp)
                             .refused());
            EXPECT_FALSE(
                payroll::addEmployee(db, {"13-10-001", {}, 30'000, {2020, 3, 1}, {2025, 7, 1}, "ACTIVE"})
                    .refused());
        });
        // The sheet follows in a transaction of its own, after the one that wrote the employee it
        // pays.
        HeldDocument sheet;
        EXPECT_FALSE(TestWriter::transaction(db, [&] {
                         return payroll::startSheet(db, {payroll::salarySheetType, 1, march5}, "ASLAM",
                                                    {.salary = 30'000}, stamp, sheet);
                     }).refused());
    }

    /// The rows that have come or gone since, marked "+" or "-". The closing date is left out, since another
    /// workstation sets it meanwhile.
    QStringList changesSince(const QStringList& before) {
        // Rows are compared as text, so a changed row counts twice: its new contents with "+" and
        // its old ones with "-". An empty list means that nothing was written.
        const QStringList after = books();
        QStringList changes;
        for (const QString& row : after)
            if (!before.contains(row))
                changes << "+" + row;
        for (const QString& row : before)
            if (!after.contains(row))
                changes << "-" + row;
        return changes;
    }
    // The negative lookahead keeps each row that does not begin with the name of the closing
    // date's table.
    QStringList books() { return contents(db).filter(QRegularExpression("^(?!tblclosingdate:)")); }
};
ON_BOTH_ENGINES(ClosedPeriod);

TEST_P(ClosedPeriod, ADocumentOfAClosedDaySaysSoOnLoadingAndIsNeitherDeletedNorMovedNorChanged) {
    saveClosingDate(db, closing);
    // One snapshot serves for the whole walk, because no attempt may leave anything behind for the
    // next.
    const QStringList before = books();
    for (const Document& document : documents()) {
        for (const Attempt& attempt : document.attempts) {
            const std::string what = document.name.toStdString() + " " + attempt.what.toStdString();
            document.load(clerk);
            // Taking the messages also empties them, so the check after the attempt sees what the
            // attempt itself caused.
            EXPECT_THAT(messages.take(), ElementsAre(closed)) << what << " on loading";
            clerk.photograph(clerk.activeWindow() + "-closed");
            attempt.act(clerk, messages);
            EXPECT_EQ(messages.take(), refusal(attempt)) << what;
            EXPECT_THAT(changesSince(before), IsEmpty()) << what;
        }
    }
}

// The day is open on loading and closed at the very start of the transaction, so a check made
// earlier in the window cannot be what refuses the write.
TEST_P(ClosedPeriod, ADayClosedWhileTheDocumentIsOpenIsRefusedAsTheWritingBegins) {
    for (const Document& document : documents()) {
        for (const Attempt& attempt : document.attempts) {
            const std::string what = document.name.toStdString() + " " + attempt.what.toStdString();
            // Each round has to open 5 March again, since the round before it ended with the
            // closing date at 31 March.
            saveClosingDate(db, {2026, 2, 28});
            const QStringList before = books();
            document.load(clerk);
            EXPECT_THAT(messages.take(), IsEmpty()) << what << " on loading";

            // Whatever the window has read of the closing date before, the transaction reads it afresh.
            bool closedMeanwhile = false;
            // Called ahead of each statement of the clerk's connection, while the closing date is
            // saved through the fixture's own.
            clerk.session.db().beforeStatement = [&](const QString& sql) {
                // The first transaction alone triggers the closing. The two texts are how SQLite
                // and PostgreSQL begin one; BEGIN IMMEDIATE takes SQLite's write lock, so the
                // other connection must have written before it runs.
                if (!closedMeanwhile &&
                    (sql == "BEGIN IMMEDIATE" || sql.startsWith("BEGIN ISOLATION LEVEL READ COMMITTED"))) {
                    saveClosingDate(db, closing);
                    closedMeanwhile = true;
                }
            };
            attempt.act(clerk, messages);
            // The hook refers to closedMeanwhile, which ends with this round, and it must not fire
            // while the next document is loaded.
            clerk.session.db().beforeStatement = {};
            // Proves that the attempt got as far as a transaction; otherwise the day would never
            // have been closed and the refusal would say nothing about the fresh reading.
            EXPECT_TRUE(closedMeanwhile) << what;
            EXPECT_EQ(messages.take(), refusal(attempt)) << what;
            EXPECT_THAT(changesSince(before), IsEmpty()) << what;
        }
    }
}

} // namespace
} // namespace qorb::test
