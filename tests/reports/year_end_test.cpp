/*
 * Checks the year end, which backs up the database, folds the vouchers of the old year into one
 * opening row per account and removes old documents. Some tests go through the window, with its
 * dates, its question and the backup, while others call closeYear directly in a transaction
 * through close(). Both work on books whose rows lie on the days next to the limits of the new
 * year. Comparing contents(db) before and after shows that a refused, failed or repeated run
 * changes nothing.
 */
#include "platform/database/backup.h"
#include "platform/forms/messages.h"
#include "reports/year_end_book.h"
#include "support/workstation.h"

#include <QDir>

#include <sys/stat.h>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The last day of the old year. Opening rows made by the year end bear this date, and rows dated
// on it are the latest that can be folded.
const QDate eve(2026, 6, 30);
const Period newYear{{2026, 7, 1}, {2027, 6, 30}};

class YearEnd : public BooksTest {
protected:
    // The folder lies outside the test database and would keep files from an earlier test, while
    // tests here count its files or expect it to be missing. Members are ready before the
    // constructor's body runs, so backups can be used here although it is declared last.
    YearEnd() { backups.removeRecursively(); }

    /// The old year makes a profit of 5,000.30 - 1,200.10 - 40 = 3,760.20.
    void keepBooks() {
        addAccount("10-10-001", "OWNER", -900);
        addAccount("18-10-001", "ALPHA", 860);
        // This account and the next one lie on either side of the border between balance sheet and
        // result. The first keeps its 7 as an opening balance; the 40 of the second goes into the
        // profit.
        addAccount("20-01-999", "LAST OF THE BALANCE SHEET");
        addAccount("20-02-001", "FIRST OF THE RESULT", 40);
        addVoucher("SV", {2026, 3, 1}, "18-10-001", "20-10-002", *Amount::parse("5000.3"));
        // An ordinary voucher that bears the text of an opening row. It must be folded like the
        // others: 860 + 5,000.30 - 3,000 = 2,860.30 for ALPHA.
        addVoucher("CR", {2026, 4, 1}, "19-10-001", "18-10-001", 3000, "OPENING BALANCE");
        addVoucher("JV", {2026, 5, 1}, "20-01-999", "19-10-001", 7);
        addVoucher("CP", eve, "21-10-004", "19-10-001", *Amount::parse("1200.1"));
        // This voucher and the next lie on the first day of the new year and on the day after its
        // last. Neither may be touched.
        addVoucher("CP", newYear.from, "21-10-004", "19-10-001", 500);
        addVoucher("CR", newYear.to.addDays(1), "19-10-001", "18-10-001", 60);
    }

    void openWindow() {
        clerk.choose("mnuEndYearProcessing");
        clerk.type("administrator\nCHANGEME\n\n");
        ASSERT_EQ(clerk.activeWindow(), "frmEndYearProcessing");
    }

    // Closes the year without the window, so no dates are typed and no question is asked. The
    // progress callback does nothing.
    Outcome<> close(const Stamp& stamp = {"CLERK", newYear.from}) {
        return TestWriter::transaction(db,
                                       [&] { return reports::closeYear(db, newYear, stamp, [](int) {}); });
    }

    QStringList ledgerOf(const QString& code) {
        return query("SELECT VoucherNo, VDate, PartyBalance FROM tblPartyBalance WHERE PartyCode = ? "
                     "ORDER BY SrNo",
                     {code});
    }

    QDir backups{Settings::dataFolder() + "/backups"};
};
ON_BOTH_ENGINES(YearEnd);

TEST_P(YearEnd, TheOldYearIsBackedUpAndFoldedIntoOpeningBalances) {
    keepBooks();
    const QString ofNewYear = "SELECT * FROM tblPartyBalance WHERE VDate >= '2026-07-01' ORDER BY SrNo";
    const QStringList newYearBefore = query(ofNewYear);
    const qint64 rowsBefore = db.value("SELECT COUNT(*) FROM tblPartyBalance").whole();

    openWindow();
    // The answer has to be ready before the typing, as the last Enter starts the processing.
    messages.answerYes();
    clerk.type("01072026\n30062027\n\n");
    clerk.photograph("frmEndYearProcessing");

    const QStringList files = backups.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QStringList said = messages.take();
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].startsWith("?: In the database " + database.name) && said[0].contains("01/07/2026"));
    EXPECT_TRUE(said[1].startsWith("i: ") && said[1].endsWith(backups.filePath(files[0])));
    db::BackupFile backup(backups.filePath(files[0]));
    qint64 rowsBackedUp = 0;
    // The rows of a table may arrive in several portions, so they are added up. Finding as many as
    // before the run shows that the backup was taken before the folding.
    db::readBackup(backup, 1, [&](const QString& table, const Rows& rows) {
        rowsBackedUp += table.toLower() == "tblpartybalance" ? std::ssize(rows) : 0;
    });
    EXPECT_EQ(rowsBackedUp, rowsBefore);

    // The balances add up to zero: 2,860.30 + 1,792.90 + 7 against 900 + 3,760.20. Rows without an
    // amount are left out here and checked below.
    EXPECT_THAT(query("SELECT PartyCode, PartyName, PartyDR, PartyCR, PartyBalance FROM tblPartyBalance "
                      "WHERE VDate < '2026-07-01' AND PartyDR + PartyCR <> 0 ORDER BY PartyCode"),
                ElementsAre("10-10-001|OWNER|0|900|-900", "18-10-001|ALPHA|2860.3|0|2860.3",
                            "19-10-001|CASH IN HAND|1792.9|0|1792.9",
                            "20-01-001|ACCUMULATED PROFIT AND LOSS|0|3760.2|-3760.2",
                            "20-01-999|LAST OF THE BALANCE SHEET|7|0|7"));
    // Group accounts too are left with one opening row each, and nothing else of the old year.
    const QStringList accounts =
        query("SELECT PartyCode, 0, '2026-06-30' FROM tblPartyInfo ORDER BY PartyCode");
    EXPECT_EQ(query("SELECT PartyCode, VoucherNo, VDate FROM tblPartyBalance WHERE VDate < '2026-07-01' "
                    "ORDER BY PartyCode"),
              accounts);
    EXPECT_EQ(query(ofNewYear), newYearBefore);

    const QStringList once = contents(db);
    // A second run with another name and date must find nothing left to do and leave even the
    // existing opening rows as they are.
    EXPECT_FALSE(close({"ANOTHER", newYear.to}).refused());
    EXPECT_EQ(contents(db), once);

    // Its group has no heading of its own, but is printed under one.
    clerk.choose("mnuPPBalanceSheet");
    const QStringList sheet = clerk.printed().lines;
    // The group total has 7.00 in debit because account 20-01-999 belongs to the same group as the
    // profit.
    EXPECT_THAT(sheet.filter("ACCUMULATED"),
                ElementsAre("ACCUMULATED PROFIT AND LOSS", "20-01-001|ACCUMULATED PROFIT AND LOSS|3,760.20",
                            "TOTAL ACCUMULATED PROFIT AND LOSS|7.00|3,760.20"));
    EXPECT_THAT(sheet.filter("GROUP"), IsEmpty());
}

TEST_P(YearEnd, AFolderOfBackupsLeftOpenToOthersIsMadePrivateAgain) {
    keepBooks();
    // As an earlier version left it: every account could read the backups of earlier year ends.
    ASSERT_TRUE(QDir().mkpath(backups.path()));
    // Set by chmod because the mode that mkpath gives depends on the umask of the process.
    ASSERT_EQ(::chmod(QFile::encodeName(backups.path()), 0755), 0);
    openWindow();
    messages.answerYes();
    clerk.type("01072026\n30062027\n\n");
    EXPECT_THAT(messages.take(), testing::SizeIs(2));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(backups.path()), &status), 0);
    // The mask drops the bits for the file type, which st_mode holds as well.
    EXPECT_EQ(status.st_mode & 0777, 0700);
}

TEST_P(YearEnd, NoOtherWorkstationCanSaveWhatTheBackupWouldMiss) {
    db.execute(GetParam() == db::Engine::Sqlite ? "PRAGMA busy_timeout = 20" : "SET lock_timeout = 20");
    openWindow();
    int attempts = 0;
    clerk.session.db().beforeStatement = [&](const QString& sql) {
        // Picks the statement that ends with the quoted table name, and at that moment another
        // connection tries to add a voucher to the old year. The count of 1 below proves that the
        // attempt was really made.
        if (!sql.endsWith(R"("tblPartyBalance")", Qt::CaseInsensitive))
            return;
        ++attempts;
        EXPECT_THROW(addVoucher("CP", eve, "21-10-004", "19-10-001", 500), Failure);
    };
    messages.answerYes();
    clerk.type("01072026\n30062027\n\n");
    clerk.session.db().beforeStatement = {};
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(messages.take().value(1).startsWith("i: "));
}

TEST_P(YearEnd, OnlyFoldedDocumentsAndStockOutsideTheYearAreRemoved) {
    // The dates that must survive in each table. Invoices, services and purchases lose what is
    // older than the new year, the two stock tables also what is later than it, and delivery
    // challans lose nothing.
    const struct {
        QString table, dateColumn;
        QStringList kept;
    } tables[] = {
        {"tblInvoice", "InvoiceDate", {"2026-07-01", "2027-06-30", "2027-07-01"}},
        {"tblOtherServices", "ServiceDate", {"2026-07-01", "2027-06-30", "2027-07-01"}},
        {"tblPurchaseStock", "VDate", {"2026-07-01", "2027-06-30", "2027-07-01"}},
        {"tblStock", "VDate", {"2026-07-01", "2027-06-30"}},
        {"tblEmployeeStock", "EntryDate", {"2026-07-01", "2027-06-30"}},
        {"tblDeliveryChallan", "VDate", {"2026-06-30", "2026-07-01", "2027-06-30", "2027-07-01"}},
    };
    for (const auto& [table, dateColumn, kept] : tables) {
        // Numbered so that the rows to be removed lie at the edges of the stretches that are deleted in turn.
        const std::pair<int, QDate> rows[] = {
            {1, eve},      {2, newYear.from}, {3, newYear.to}, {4, newYear.to.addDays(1)},
            {10'000, eve}, {10'001, eve},     {20'001, eve}};
        for (const auto& [srNo, date] : rows) {
            db::Record record{{"SrNo", srNo}, {dateColumn, date}};
            // All these rows get an old StockDate, including those to be kept, so the test fails
            // if that column decides instead of EntryDate.
            if (table == "tblEmployeeStock")
                record.emplace_back("StockDate", eve);
            db.insert(table, record);
        }
    }
    ASSERT_FALSE(close().refused());
    for (const auto& [table, dateColumn, kept] : tables)
        EXPECT_EQ(query(QString("SELECT DISTINCT %1 FROM %2 ORDER BY 1").arg(dateColumn, table)), kept);
}

TEST_P(YearEnd, EveryAccountEndsWithOneOpeningRowWhateverItHad) {
    addAccount("18-10-001", "OPENED LATE AND USED EARLY", 100);
    addAccount("18-10-002", "OPENED LATE", 200);
    addAccount("21-10-009", "LATE EXPENSE", 300);
    // Moves the three opening rows made so far to the first day of the new year. It has to run
    // before the vouchers are added, as their rows could match the condition too.
    db.update("tblPartyBalance", {{"VDate", newYear.from}}, "PartyBalance > 0");
    addAccount("20-01-001", "RESERVE", -1000);
    // Inserted directly, so that the account has no opening row at all.
    db.insert("tblPartyInfo", {{"PartyCode", "14-10-001"}, {"PartyName", "NEVER OPENED"}});
    addVoucher("JV", eve, "18-10-001", "14-10-001", 5);
    addVoucher("JV", eve, "21-10-009", "14-10-001", 30);

    // The old year's 5 joins the late opening of 100, and the row moves back to 30 June. The
    // expense keeps its late 300, while its 30 from the old year goes to the reserve: -1,000 + 30
    // = -970. The second round shows that a repeated run adds nothing.
    for (int run = 1; run <= 2; ++run) {
        ASSERT_FALSE(close().refused());
        EXPECT_THAT(ledgerOf("18-10-001"), ElementsAre("0|2026-06-30|105"));
        EXPECT_THAT(ledgerOf("18-10-002"), ElementsAre("0|2026-07-01|200"));
        EXPECT_THAT(ledgerOf("21-10-009"), ElementsAre("0|2026-07-01|300"));
        EXPECT_THAT(ledgerOf("14-10-001"), ElementsAre("0|2026-06-30|-35"));
        EXPECT_THAT(ledgerOf("20-01-001"), ElementsAre("0|2026-06-30|-970"));
    }
}

TEST_P(YearEnd, AnAccountWithTwoOpeningRowsIsNotCountedTwice) {
    keepBooks();
    // Gives ALPHA a second opening row. The year end refuses such books as a whole instead of
    // choosing between the rows.
    db.insert("tblPartyBalance",
              {{"VoucherType", "JV"}, {"PartyDesc", "OPENING BALANCE"}, {"PartyCode", "18-10-001"}});
    const QStringList before = contents(db);
    EXPECT_TRUE(close().refused());
    EXPECT_EQ(contents(db), before);
}

TEST_P(YearEnd, NothingHappensWithoutProperDatesAYesAndABackup) {
    keepBooks();
    const QStringList before = contents(db);
    openWindow();
    clerk.click("cmdProcess");
    clerk.type("01072026\n30062026\n");
    EXPECT_THAT(messages.take(), ElementsAre("Date is missing, please enter proper date",
                                             "The last day of the new year must be after its first day"));
    clerk.type("30062027\n\n");
    // No answer was arranged, so the question does not count as a yes, and not even the backup
    // folder is made.
    EXPECT_THAT(messages.take().filter("Do you really want"), testing::SizeIs(1));
    EXPECT_FALSE(backups.exists());

    QDir().mkpath(Settings::dataFolder());
    // A plain file at the folder's path makes it impossible to create the folder, so the backup
    // fails after the yes. The dates are still in the window from the attempt before.
    QFile obstacle(backups.path());
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    messages.answerYes();
    clerk.click("cmdProcess");
    obstacle.remove();
    EXPECT_TRUE(messages.take().value(1).startsWith("The backup has failed"));
    EXPECT_EQ(contents(db), before);
}

TEST_P(YearEnd, AFailingStatementUndoesTheWholeProcessing) {
    db.execute("DELETE FROM tblPartyBalance"); // fewer accounts, fewer statements to fail
    keepBooks();
    db.insert("tblInvoice", {{"InvoiceDate", eve}});
    db::Connection& workstation = clerk.session.db();
    // Runs the closing with failing statements. A failure leaves the transaction before guarded()
    // receives it, so the next attempt meets the books as they were.
    failEachStatementOf([&] {
        guarded(nullptr, [&] {
            EXPECT_FALSE(TestWriter::transaction(workstation, [&] {
                             return reports::closeYear(workstation, newYear, {"A", eve}, [](int) {});
                         }).refused());
        });
    });
    // The invoice of the old year is gone, which shows that a run without a failure got through to
    // the end.
    EXPECT_THAT(query("SELECT 1 FROM tblInvoice"), IsEmpty());
}

} // namespace
} // namespace qorb::test
