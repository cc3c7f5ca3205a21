#include "vouchers/voucher_book.h"

#include "core/closing_date_book.h"

#include <algorithm>

namespace qorb::vouchers {
namespace {

const Account& cash = fixed_accounts::cashInHand;
const Refusal notFound{"No voucher # found, please enter correct voucher #", "ShowVoucherNo"};
const Refusal numberTaken{"Voucher # already exist, duplication is not allowed, please change the voucher #.",
                          "VoucherNo"};

DocumentKey documentOf(const VoucherKey& key) {
    return {key.type, key.number, key.date};
}

/// A line on the cash account that the user entered stands on the other side.
bool isAutomaticCashLine(const Row& row) {
    const std::optional<QString> enteredSide = fixedSideOf(row["VoucherType"].text());
    return enteredSide && row["PartyCode"].text() == cash.code && row["Party" + *enteredSide].amount() == 0;
}

/// The draft's lines, and after them the cash line of a cash voucher in the place of its stored one.
std::vector<LedgerLine> ledgerLines(const Draft& draft, const QString& type, const Rows& storedRows) {
    std::vector<LedgerLine> lines;
    for (const Row& line : draft.lines()) {
        lines.push_back({.code = line["PartyCode"].text(),
                         .debit = line["PartyDR"].amount(),
                         .credit = line["PartyCR"].amount(),
                         .description = line["PartyDesc"].text(),
                         .invoiceNo = line["InvoiceNo"].text(),
                         .recordNo = linksCheques(type) ? draft.chequeSettledBy(line).value_or(0) : 0,
                         .srNo = Draft::ledgerRowOf(line)});
    }
    if (fixedSideOf(type) && !lines.empty()) {
        const auto stored = std::ranges::find_if(storedRows, isAutomaticCashLine);
        lines.push_back({.code = cash.code,
                         .debit = type == cashReceived ? draft.totals().credit : 0,
                         .credit = type == cashPaid ? draft.totals().debit : 0,
                         .description = cash.name,
                         .srNo = stored == storedRows.end() ? 0 : (*stored)["SrNo"].whole()});
    }
    return lines;
}

bool balances(const std::vector<LedgerLine>& lines) {
    Amount sum;
    for (const LedgerLine& line : lines)
        sum += line.debit - line.credit;
    return sum == 0;
}

/// As the database compares titles.
struct IgnoringCase {
    bool operator()(const QString& left, const QString& right) const {
        return left.compare(right, Qt::CaseInsensitive) < 0;
    }
};
using LinesByTitle = std::map<QString, std::vector<LedgerLine>, IgnoringCase>;

/// Other windows find the rows of their documents by trading title and record number, so a line keeps what
/// the editor does not show. Invoices of several titles can share one number and date.
LinesByTitle byTitle(std::vector<LedgerLine> lines, const QString& type, const Rows& storedRows) {
    LinesByTitle titles;
    for (const Row& row : storedRows)
        titles.try_emplace(row["TitleName"].text());

    for (LedgerLine& line : lines) {
        QString title = storedRows.empty() ? QString() : storedRows.front()["TitleName"].text();
        const auto stored =
            std::ranges::find(storedRows, line.srNo, [](const Row& row) { return row["SrNo"].whole(); });
        if (stored != storedRows.end()) {
            title = (*stored)["TitleName"].text();
            if (!linksCheques(type))
                line.recordNo = (*stored)["RecordNo"].whole();
            line.careOf = (*stored)["CareOf"].text();
        }
        titles[title].push_back(std::move(line));
    }
    return titles;
}

Outcome<> write(db::Connection& db, const Draft& draft, const VoucherKey& key,
                const std::optional<VoucherKey>& stored, const Stamp& stamp) {
    if (Outcome<> open = checkAfterClosing(db, key.date); open.refused())
        return open;
    const Rows storedRows = stored ? ledgerRows(db, documentOf(*stored)) : Rows();

    for (const auto& [title, lines] :
         byTitle(ledgerLines(draft, key.type, storedRows), key.type, storedRows)) {
        if (!balances(lines))
            return Refusal{"Debit and Credit amount are not same, please check your entry"};
        Posting posting{key.type, key.number, key.date, title, lines, stamp};
        if (stored)
            posting.replaces = {stored->type, stored->number, stored->date, title};
        if (Outcome<> posted = post(db, posting); posted.refused())
            return posted;
    }
    draft.writeChequeStatuses();
    draft.discardStaged();
    return {};
}

/// Refuses a key that a voucher has.
Outcome<> checkFree(db::Connection& db, const VoucherKey& key) {
    return ledgerRows(db, documentOf(key)).empty() ? Outcome<>() : numberTaken;
}

/// Every column that a save writes again. Not the account's name, which the save takes from the chart of
/// accounts: a rename meanwhile is carried, not lost.
const QString heldColumns = "SrNo, RecordNo, VoucherType, VoucherNo, InvoiceNo, VDate, PartyCode, PartyDR, "
                            "PartyCR, PartyBalance, PartyDesc, EmployeeSalary, OverTime, Holidays, OverDays, "
                            "OTAmount, TotalSalary, Advance, CareOf, UserName, EntryDate, TitleName";

} // namespace

std::optional<QString> fixedSideOf(const QString& type) {
    if (type == cashPaid)
        return "DR";
    if (type == cashReceived)
        return "CR";
    return std::nullopt;
}

Amount cashInHand(db::Connection& db, std::optional<QDate> before) {
    return accountBalance(db, cash.code, before).value_or(0);
}

std::optional<Amount> cashAfter(Amount before, const QString& type, const Totals& totals) {
    if (!fixedSideOf(type))
        return std::nullopt;
    return type == cashPaid ? before - totals.debit : before + totals.credit;
}

Outcome<qint64> postVoucher(db::Connection& db, const Draft& draft, VoucherKey key, qint64 proposedNumber,
                            const Stamp& stamp) {
    if (draft.lines().empty())
        return nothingEntered;
    // A number typed over the proposed one, even one proposed before: saving under it would join another
    // voucher.
    if (key.number != proposedNumber) {
        if (Outcome<> free = checkFree(db, key); free.refused())
            return free.refusal();
    } else if (!ledgerRows(db, {key.type, key.number}).empty()) {
        key.number = nextVoucherNumber(db, key.type);
    }
    if (const Outcome<> written = write(db, draft, key, std::nullopt, stamp); written.refused())
        return written.refusal();
    return key.number;
}

Outcome<LoadedVoucher> loadVoucher(db::Connection& db, const VoucherKey& key) {
    // Number 0 holds the opening balances, which are no voucher and which only an administrator may change.
    if (key.number <= 0)
        return notFound;
    return db.snapshot([&]() -> Outcome<LoadedVoucher> {
        Rows rows = ledgerRows(db, documentOf(key));
        std::erase_if(rows, isAutomaticCashLine);
        if (rows.empty())
            return notFound;
        const QString name =
            QString("%1 voucher # %2 of %3").arg(key.type).arg(key.number).arg(dateText(key.date));
        return LoadedVoucher{std::move(rows),
                             {db,
                              name,
                              {{"tblPartyBalance",
                                "VoucherType = ? AND VoucherNo = ? AND VDate = ?",
                                {key.type, key.number, key.date},
                                heldColumns,
                                "VDate"}}}};
    });
}

Outcome<> checkNewKey(db::Connection& db, const VoucherKey& stored, const VoucherKey& key) {
    return key == stored ? Outcome<>() : checkFree(db, key);
}

Outcome<> repostVoucher(db::Connection& db, const Draft& draft, const VoucherKey& stored,
                        const VoucherKey& key, const Stamp& stamp) {
    if (draft.lines().empty()) // Delete is the way to remove a voucher
        return nothingEntered;
    if (Outcome<> free = checkNewKey(db, stored, key); free.refused())
        return free;
    return write(db, draft, key, stored, stamp);
}

Outcome<> deleteVoucher(db::Connection& db, const Draft& draft, const VoucherKey& stored) {
    // Only the voucher's own rows: another document's rows without an amount are still part of it.
    unpost(db, documentOf(stored));
    draft.releaseCheques();
    draft.discardStaged();
    return {};
}

} // namespace qorb::vouchers
