/*
 * Writes and reads the double-entry rows of tblPartyBalance. A posting runs through write(), which
 * finds the account of each line, reuses or inserts rows, deletes the replaced rows left over, and
 * then checks that the document sums to zero. It refuses after some rows may already have been
 * written, so it relies on the caller's transaction to undo them. Balances are sums of
 * PartyBalance, where debit is positive, and an account's opening balance is a row of the same
 * table, told apart by isOpeningRow.
 */
#include "core/ledger.h"

#include <algorithm>
#include <set>

namespace qorb {
namespace {

/// What the columns hold when nobody is recorded.
const Stamp noStamp{"", QDate(2000, 1, 1)};

struct Selection {
    QString condition;
    db::Parameters parameters;
};

// The tests are for presence, not content: a title that is given but empty still adds "TitleName =
// ?", and a given record number 0 still narrows. Each field left out widens the selection, for
// unpost() as much as for reading. Conditions and parameters are added in pairs, because the
// placeholders are matched by position.
Selection selectionOf(const DocumentKey& key) {
    Selection rows{"VoucherType = ? AND VoucherNo = ?", {key.type, key.number}};
    const auto narrow = [&](const QString& column, const auto& value) {
        if (value) {
            rows.condition += " AND " + column + " = ?";
            rows.parameters.emplace_back(*value);
        }
    };
    narrow("VDate", key.date);
    narrow("TitleName", key.title);
    narrow("RecordNo", key.recordNo);
    return rows;
}

// A fixed account that is missing is created on the way, within the posting's transaction, so it
// goes again if the posting is refused and rolled back. An unknown code of any other kind gives
// nothing.
std::optional<Account> accountToPostTo(db::Connection& db, const QString& code, const Stamp& stamp) {
    if (const std::optional<Account> fixed = fixed_accounts::withCode(code))
        return ensureFixedAccount(db, *fixed, stamp);
    return accountWithCode(db, code);
}

db::Record recordOf(const Posting& posting, const LedgerLine& line, const Account& account) {
    const Stamp stamp = posting.stamp.value_or(noStamp);
    return {{"VoucherType", posting.type},
            {"VoucherNo", posting.number},
            {"VDate", posting.date},
            {"TitleName", posting.title},
            {"RecordNo", line.recordNo},
            {"InvoiceNo", line.invoiceNo},
            {"PartyCode", account.code},
            {"PartyName", line.name.isEmpty() ? account.name : line.name},
            {"PartyDR", line.debit},
            {"PartyCR", line.credit},
            {"PartyBalance", line.debit - line.credit},
            {"PartyDesc", line.description},
            {"CareOf", line.careOf},
            {"UserName", stamp.userName},
            {"EntryDate", stamp.entryDate}};
}

bool sumsToZero(db::Connection& db, const DocumentKey& key) {
    const Selection rows = selectionOf(key);
    const QString sum = "SELECT " + db::exactSum("PartyBalance") + " FROM tblPartyBalance WHERE ";
    return db.value(sum + rows.condition, rows.parameters).amount() == 0;
}

// Collects the SrNo of each row to be replaced. Lines that go on in one of them strike it off, and
// what remains at the end has no line any more.
Outcome<> write(db::Connection& db, const Posting& posting) {
    std::set<qint64> replaced;
    if (posting.replaces) {
        for (const Row& row : ledgerRows(db, *posting.replaces))
            replaced.insert(row["SrNo"].whole());
    }

    Amount sum;
    for (const LedgerLine& line : posting.lines) {
        const std::optional<Account> account =
            accountToPostTo(db, line.code, posting.stamp.value_or(noStamp));
        if (!account)
            return Refusal{QString("There is no account %1, so nothing has been posted").arg(line.code)};
        // The check takes one amount, so the credit is passed only when the debit is zero.
        if (Outcome<> counted = chart::checkCounted(*account, line.debit != 0 ? line.debit : line.credit);
            counted.refused())
            return counted;
        // The lists leave headings out, but a name can be typed.
        if (isGroupAccount(account->code))
            return Refusal{QString("%1 %2 is the heading of a group, so nothing can be posted to it. Please "
                                   "choose an account of the group")
                               .arg(account->code, account->name)};
        const db::Record record = recordOf(posting, line, *account);
        // erase() finds a number only once, so a second line with the same srNo, or one that is
        // not among the replaced rows, is inserted as a new row. An updated row takes the
        // posting's number, date and title too, which is how a document moves to another date.
        if (replaced.erase(line.srNo) > 0)
            db.update("tblPartyBalance", record, "SrNo = ?", {line.srNo});
        else
            db.insert("tblPartyBalance", record);
        sum += line.debit - line.credit;
    }
    // This must come before the stored sum is read. If rows of 500 DR, 300 CR and 200 CR are
    // replaced by 500 DR and 500 CR on the first two, the third would otherwise leave the document
    // at -200.
    for (const qint64 srNo : replaced)
        db.execute("DELETE FROM tblPartyBalance WHERE SrNo = ?", {srNo});

    if (sum != 0 || !sumsToZero(db, {posting.type, posting.number, posting.date, posting.title}))
        return Refusal{"Debit and credit are not equal, so nothing has been posted"};
    return {};
}

} // namespace

Outcome<> post(db::Connection& db, const Posting& posting) {
    Q_ASSERT(db.inTransaction());
    // Number 0 of the journal is where the opening rows are.
    if (posting.number <= 0)
        return Refusal{"The number of a document must be 1 or more", "VoucherNo"};
    return write(db, posting);
}

qint64 unpost(db::Connection& db, const DocumentKey& key) {
    Q_ASSERT(db.inTransaction());
    const Selection rows = selectionOf(key);
    return db.execute("DELETE FROM tblPartyBalance WHERE " + rows.condition, rows.parameters);
}

Rows ledgerRows(db::Connection& db, const DocumentKey& key) {
    const Selection rows = selectionOf(key);
    return db.rows("SELECT * FROM tblPartyBalance WHERE " + rows.condition + " ORDER BY SrNo",
                   rows.parameters);
}

// Nothing is reserved: the same number comes back until a row that uses it is stored. Opening rows
// have number 0, so a ledger with no other JV rows proposes 1.
qint64 nextVoucherNumber(db::Connection& db, const QString& type) {
    return db.value("SELECT MAX(VoucherNo) FROM tblPartyBalance WHERE VoucherType = ?", {type}).whole() + 1;
}

QStringList voucherTypes(db::Connection& db) {
    // One step through the index for each type, where DISTINCT would read the whole ledger.
    const QString next =
        "SELECT VoucherType FROM tblPartyBalance WHERE VoucherType > ? ORDER BY VoucherType LIMIT 1";
    QStringList types;
    // Each round asks for the first type after the last one found, so JV, PV and SV take four
    // queries, the last of which ends the loop.
    for (Value type = db.value(next, {""}); !type.isNull(); type = db.value(next, {type}))
        types << type.text();
    return types;
}

// The day itself is left out: with `before` on 1 July, rows up to 30 June count. A sum over no
// rows is NULL in SQL, which keeps an account without rows apart from one that balances to zero.
std::optional<Amount> accountBalance(db::Connection& db, const QString& code, std::optional<QDate> before) {
    const QString sql =
        "SELECT " + db::exactSum("PartyBalance") + " FROM tblPartyBalance WHERE PartyCode = ?";
    const Value sum = before ? db.value(sql + " AND VDate < ?", {code, *before}) : db.value(sql, {code});
    return sum.isNull() ? std::nullopt : std::optional(sum.amount());
}

QString sideOf(Amount balance) {
    return balance < 0 ? "CR" : "DR";
}

QString balanceText(Amount balance) {
    return balance.abs().toString() + ' ' + sideOf(balance);
}

// Only the exact text "CR" turns the sign; any other text counts as debit.
Amount balanceOnSide(Amount amount, const QString& side) {
    return side == "CR" ? -amount : amount;
}

std::optional<OpeningBalance> openingBalanceOf(db::Connection& db, const QString& code) {
    const auto row = db.firstRow(
        "SELECT VDate, PartyBalance FROM tblPartyBalance WHERE PartyCode = ? AND " + isOpeningRow, {code});
    if (!row)
        return std::nullopt;
    return OpeningBalance{(*row)["VDate"].date(), (*row)["PartyBalance"].amount()};
}

void setOpeningBalance(db::Connection& db, const Account& account, const OpeningBalance& opening,
                       const Stamp& stamp) {
    Q_ASSERT(db.inTransaction());
    // A balance of -300 is stored as DR 0, CR 300 and PartyBalance -300, so one of the two sides
    // is always zero.
    db::Record record{{"VDate", opening.date},
                      {"PartyName", account.name},
                      {"PartyDR", std::max(opening.balance, Amount())},
                      {"PartyCR", std::max(-opening.balance, Amount())},
                      {"PartyBalance", opening.balance},
                      {"UserName", stamp.userName},
                      {"EntryDate", stamp.entryDate}};
    if (db.update("tblPartyBalance", record, "PartyCode = ? AND " + isOpeningRow, {account.code}) > 0)
        return;
    // Needed only for a new row, since an updated one already matched these values. VoucherNo is
    // not set here, although isOpeningRow looks for 0, so the row depends on the column's default.
    record.insert(record.end(),
                  {{"PartyCode", account.code}, {"VoucherType", "JV"}, {"PartyDesc", "OPENING BALANCE"}});
    db.insert("tblPartyBalance", record);
}

Account ensureFixedAccount(db::Connection& db, const Account& fixed, const Stamp& stamp) {
    if (const std::optional<Account> stored = accountWithCode(db, fixed.code))
        return *stored;
    // Windows find accounts by name, so it takes one that no other account has.
    Account account = fixed;
    // If the name is taken, the code is added to it, and from the second try a count as well:
    // "CASH", then "CASH 01-01-001", then "CASH 01-01-001 (2)".
    for (int copy = 1; accountNamed(db, account.name); ++copy)
        account.name = fixed.name + ' ' + fixed.code + (copy > 1 ? QString(" (%1)").arg(copy) : QString());
    db.insert("tblPartyInfo", {{"PartyCode", account.code},
                               {"PartyName", account.name},
                               {"UserName", stamp.userName},
                               {"EntryDate", stamp.entryDate}});
    // An opening row already stored under this code keeps its date and amount.
    if (!openingBalanceOf(db, account.code))
        setOpeningBalance(db, account, {noStamp.entryDate, 0}, stamp);
    return account;
}

} // namespace qorb
