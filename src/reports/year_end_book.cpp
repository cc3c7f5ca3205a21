#include "reports/year_end_book.h"

#include "core/backup_restore.h"
#include "platform/files/private_files.h"

#include <QDateTime>
#include <QDir>

namespace qorb::reports {
namespace {

/// The part of the whole progress that one stage fills.
struct Stage {
    const YearEndProgress& progress;
    int from;
    int to;

    void reach(qint64 done, qint64 all) const { progress(from + static_cast<int>((to - from) * done / all)); }
};

struct BroughtForward {
    QString name;
    Amount balance;
};

/// By account code.
using Balances = std::map<QString, BroughtForward>;

Amount ledgerTotal(db::Connection& db) {
    return db.value("SELECT " + db::exactSum("PartyBalance") + " FROM tblPartyBalance").amount();
}

/// What every account with a row before the day starts the new year with.
Balances balancesBroughtForward(db::Connection& db, QDate firstDay, const Account& accumulatedResult) {
    const QString sql = R"(
        SELECT S.PartyCode, S.Balance,
               COALESCE((SELECT MIN(PartyName) FROM tblPartyInfo WHERE PartyCode = S.PartyCode),
                        (SELECT MIN(PartyName) FROM tblPartyBalance WHERE PartyCode = S.PartyCode)) AS PartyName
        FROM (SELECT PartyCode, %1 AS Balance FROM tblPartyBalance WHERE VDate < ? GROUP BY PartyCode) S)";

    Balances balances{{accumulatedResult.code, {accumulatedResult.name, 0}}};
    for (const Row& row : db.rows(sql.arg(db::exactSum("PartyBalance")), {firstDay})) {
        const QString code = row["PartyCode"].text();
        balances[code].name = row["PartyName"].text();
        balances[code <= chart::balanceSheet.highest ? code : accumulatedResult.code].balance +=
            row["Balance"].amount();
    }
    return balances;
}

/// Deletes a stretch of row numbers at a time, so that no statement keeps the window from repainting.
void removeRows(db::Connection& db, const QString& table, const QString& condition,
                const db::Parameters& parameters, const Stage& stage) {
    const qint64 first = db.value("SELECT MIN(SrNo) FROM " + table).whole();
    const qint64 span = db.value("SELECT MAX(SrNo) FROM " + table).whole() - first + 1;
    const qint64 stretch = std::max<qint64>(10'000, span / 40);
    for (qint64 done = 0; done < span; done += stretch) {
        db::Parameters values{first + done, first + done + stretch};
        values.insert(values.end(), parameters.begin(), parameters.end());
        db.execute("DELETE FROM " + table + " WHERE SrNo >= ? AND SrNo < ? AND (" + condition + ')', values);
        stage.reach(std::min(done + stretch, span), span);
    }
}

/// An opening row is changed where it stands, because a bill takes the party's previous balance from the rows
/// that were entered before its own.
void bringForward(db::Connection& db, const Account& account, Amount balance, QDate eve, const Stamp& stamp) {
    const std::optional<OpeningBalance> stored = openingBalanceOf(db, account.code);
    if (stored && stored->date > eve) {
        // It belongs to the new year and has not been summed. But an account has only one opening row, so
        // it takes in whatever the old year leaves.
        if (balance == 0)
            return;
        balance += stored->balance;
    }
    if (!stored || stored->date != eve || stored->balance != balance)
        setOpeningBalance(db, account, {eve, balance}, stamp);
}

void foldLedger(db::Connection& db, QDate firstDay, const Stamp& stamp, const YearEndProgress& progress) {
    const Account accumulatedResult = ensureFixedAccount(db, fixed_accounts::accumulatedResult, stamp);
    const Balances balances = balancesBroughtForward(db, firstDay, accumulatedResult);
    removeRows(db, "tblPartyBalance", "VDate < ? AND NOT (" + isOpeningRow + ')', {firstDay},
               {progress, 5, 75});

    const Stage opening{progress, 75, 85};
    qint64 done = 0;
    for (const auto& [code, forward] : balances) {
        bringForward(db, {code, forward.name}, forward.balance, firstDay.addDays(-1), stamp);
        opening.reach(++done, std::ssize(balances));
    }
}

/// Left in place, a modification would post them a second time. Each is dated as its ledger rows were.
void removePostedDocuments(db::Connection& db, QDate firstDay, const YearEndProgress& progress) {
    removeRows(db, "tblInvoice", "InvoiceDate < ?", {firstDay}, {progress, 85, 94});
    removeRows(db, "tblPurchaseStock", "VDate < ?", {firstDay}, {progress, 94, 97});
    removeRows(db, "tblOtherServices", "ServiceDate < ?", {firstDay}, {progress, 97, 98});
}

void removeStockOutside(db::Connection& db, const Period& year) {
    db.execute("DELETE FROM tblStock WHERE VDate NOT BETWEEN ? AND ?", {year.from, year.to});
    db.execute("DELETE FROM tblEmployeeStock WHERE EntryDate NOT BETWEEN ? AND ?", {year.from, year.to});
}

} // namespace

Outcome<> checkNewYear(const Period& newYear) {
    if (newYear.to <= newYear.from)
        return Refusal{"The last day of the new year must be after its first day", "DateTo"};
    return {};
}

QString backUpBeforeYearEnd(db::Connection& db, const QString& databaseName, const QString& folder,
                            const std::function<void()>& meanwhile) {
    if (const QString why = makePrivateFolder(folder); !why.isEmpty())
        throw Failure("The backup has failed. " + why);
    const QString stem =
        QString("%1/%2-before-year-end-%3")
            .arg(folder, databaseName, QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    QString path = stem + ".bak";
    for (int copy = 2; QFile::exists(path); ++copy)
        path = stem + '-' + QString::number(copy) + ".bak";
    BackupRestore(db).BackupDatabaseToFile(databaseName, path, meanwhile);
    return path;
}

Outcome<> closeYear(db::Connection& db, const Period& newYear, const Stamp& stamp,
                    const YearEndProgress& progress, const std::function<void()>& backUp) {
    Q_ASSERT(db.inTransaction());
    if (Outcome<> check = checkNewYear(newYear); check.refused())
        return check;
    if (backUp)
        backUp();
    const Amount total = ledgerTotal(db);
    foldLedger(db, newYear.from, stamp, progress);
    if (ledgerTotal(db) != total)
        return Refusal{"The opening balances would not add up to the ledger, so nothing has been changed"};
    removePostedDocuments(db, newYear.from, progress);
    removeStockOutside(db, newYear);
    return {};
}

} // namespace qorb::reports
