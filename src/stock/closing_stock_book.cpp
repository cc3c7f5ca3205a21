/*
 * Keeps closing-stock vouchers as pairs of ledger rows. Adding, modifying and deleting each run
 * inside writeOver(): they settle the line's record number, post or unpost its pair under that
 * key, and hold the voucher anew. postLine() serves both adding and modifying, and first moves the
 * voucher to the given date, so that its rows share one.
 */
#include "stock/closing_stock_book.h"

namespace qorb::stock {
namespace {

const QString closingType = "CS";

// With a record number the key stands for one line's pair; without one, as redate() builds it, for
// the whole voucher.
DocumentKey keyOfLine(qint64 voucherNo, qint64 recordNo) {
    return {.type = closingType, .number = voucherNo, .recordNo = recordNo};
}

/// A deleted line's record number may be given out again, so a line is known by its debit row.
std::optional<qint64> recordNoOf(db::Connection& db, qint64 srNo, qint64 voucherNo) {
    const Value recordNo =
        db.value("SELECT RecordNo FROM tblPartyBalance WHERE SrNo = ? AND VoucherType = ? AND VoucherNo = ?",
                 {srNo, closingType, voucherNo});
    // Nothing is found when the row is gone or belongs to another voucher; callers treat both as a
    // missing line.
    return recordNo.isNull() ? std::nullopt : std::optional(recordNo.whole());
}

/// Moves the voucher's rows to its date, unless they are there.
Outcome<> redate(db::Connection& db, const VoucherHead& voucher, const Stamp& stamp) {
    const DocumentKey key{closingType, voucher.number};
    const Rows rows = ledgerRows(db, key);
    // The first row speaks for all, because postLine() calls this before it adds or changes a line
    // and so keeps one date in a voucher.
    if (rows.empty() || rows.front()["VDate"].date() == voucher.date)
        return {};
    Posting posting{closingType, voucher.number, voucher.date, {}, {}, stamp, key};
    // SrNo and RecordNo travel with each row, since recordNoOf() later finds a line by the number
    // of its debit row.
    for (const Row& row : rows) {
        posting.lines.push_back({.code = row["PartyCode"].text(),
                                 .debit = row["PartyDR"].amount(),
                                 .credit = row["PartyCR"].amount(),
                                 .description = row["PartyDesc"].text(),
                                 .recordNo = row["RecordNo"].whole(),
                                 .srNo = row["SrNo"].whole()});
    }
    return post(db, posting);
}

Outcome<> postLine(db::Connection& db, const VoucherHead& voucher, qint64 recordNo, const ClosingLine& line,
                   const Stamp& stamp) {
    // The accounts are looked up before redate() touches the ledger, so an unknown one is refused
    // with nothing posted.
    const Outcome<AccountPair> accounts = accountsNamed(db, line.accounts);
    if (accounts.refused())
        return accounts.refusal();
    if (Outcome<> moved = redate(db, voucher, stamp); moved.refused())
        return moved;

    // A line of 500 becomes 500 debited to the party and 500 credited to the purchase account, so
    // each record number balances by itself.
    LedgerLine debit{accounts->party.code, line.amount, 0, line.description};
    LedgerLine credit{accounts->purchase.code, 0, line.amount, line.description};
    debit.recordNo = credit.recordNo = recordNo;
    const DocumentKey key = keyOfLine(voucher.number, recordNo);
    // A stored line passes its row numbers on: the row with a debit above 0 gives its SrNo to the
    // debit, the other to the credit. This tells them apart only for amounts above 0, which the
    // window asks for. A new line finds no rows here.
    for (const Row& row : ledgerRows(db, key))
        (row["PartyDR"].amount() > 0 ? debit : credit).srNo = row["SrNo"].whole();
    return post(db, {closingType, voucher.number, voucher.date, {}, {debit, credit}, stamp, key});
}

} // namespace

qint64 nextClosingNo(db::Connection& db) {
    return nextVoucherNumber(db, closingType);
}

qint64 nextClosingRecordNo(db::Connection& db, qint64 voucherNo) {
    const Value last =
        db.value("SELECT MAX(RecordNo) FROM tblPartyBalance WHERE VoucherType = ? AND VoucherNo = ?",
                 {closingType, voucherNo});
    // One above the highest, and gaps are not filled: with 1, 2 and 5 in use the next is 6. Once 5
    // is deleted, 3 is next.
    return last.whole() + 1;
}

Rows closingLines(db::Connection& db, qint64 voucherNo) {
    // The ledger is joined to itself on the record number, with the debit row on one side and the
    // credit row on the other, so a pair comes out as one line. A record that lacks either side
    // does not appear.
    return db.rows(R"(
        SELECT DR.SrNo, DR.RecordNo, DR.VDate, DR.PartyDesc AS ItemDesc, DR.PartyDR AS Amount, DR.PartyName,
               CR.PartyName AS PurchaseName
        FROM tblPartyBalance DR JOIN tblPartyBalance CR
          ON CR.VoucherType = DR.VoucherType AND CR.VoucherNo = DR.VoucherNo AND CR.RecordNo = DR.RecordNo
        WHERE DR.VoucherType = ? AND DR.VoucherNo = ? AND DR.PartyDR > 0 AND CR.PartyCR > 0
        ORDER BY DR.RecordNo)",
                   {closingType, voucherNo});
}

HeldDocument heldClosing(db::Connection& db, qint64 voucherNo) {
    return {db,
            QString("Closing stock voucher # %1").arg(voucherNo),
            {{"tblPartyBalance", "VoucherType = ? AND VoucherNo = ?", {closingType, voucherNo}}}};
}

LoadedClosing loadClosing(db::Connection& db, qint64 voucherNo) {
    // Without the snapshot, a write between the two reads could leave old lines on show beside
    // newer held rows, and the later comparison would not notice.
    return db.snapshot([&] {
        return LoadedClosing{closingLines(db, voucherNo), heldClosing(db, voucherNo)};
    });
}

Outcome<qint64> addClosingLine(db::Connection& db, const VoucherHead& voucher, const ClosingLine& line,
                               const Stamp& stamp, HeldDocument& held) {
    // The number of a new voucher was free, and it moves on when it has been taken: nothing is held.
    if (voucher.isNew)
        held = {};
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<qint64> {
        VoucherHead saved = voucher;
        // If number 12 was proposed and another workstation has saved under it meanwhile, the line
        // goes to the next number, and the caller learns it from the result.
        if (voucher.isNew && !ledgerRows(db, {closingType, voucher.number}).empty())
            saved.number = nextClosingNo(db);
        const Outcome<> posted = postLine(db, saved, nextClosingRecordNo(db, saved.number), line, stamp);
        if (posted.refused())
            return posted.refusal();
        // Held after the posting, so that the next write is compared with a voucher that includes
        // this line.
        written = heldClosing(db, saved.number);
        return saved.number;
    });
}

Outcome<> modifyClosingLine(db::Connection& db, qint64 srNo, const VoucherHead& voucher,
                            const ClosingLine& line, const Stamp& stamp, HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        const std::optional<qint64> recordNo = recordNoOf(db, srNo, voucher.number);
        if (!recordNo)
            return lineNotFound;
        if (Outcome<> posted = postLine(db, voucher, *recordNo, line, stamp); posted.refused())
            return posted;
        written = heldClosing(db, voucher.number);
        return {};
    });
}

Outcome<> deleteClosingLine(db::Connection& db, qint64 srNo, qint64 voucherNo, HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        const std::optional<qint64> recordNo = recordNoOf(db, srNo, voucherNo);
        if (!recordNo)
            return lineNotFound;
        // The record number in the key limits the removal to this line's pair; the voucher's other
        // lines stay.
        unpost(db, keyOfLine(voucherNo, *recordNo));
        written = heldClosing(db, voucherNo);
        return {};
    });
}

} // namespace qorb::stock
