#pragma once

#include "core/held_document.h"
#include "stock/voucher_book.h"

// Closing-stock vouchers live in the ledger alone. Each line is two rows that share its record number: the
// party account debited and the purchase account credited.

namespace qorb::stock {

struct ClosingLine {
    QString description;
    Amount amount;
    AccountNames accounts;
};

qint64 nextClosingNo(db::Connection& db);
/// Record numbers run within a voucher.
qint64 nextClosingRecordNo(db::Connection& db, qint64 voucherNo);

/// SrNo (of the debit), RecordNo, VDate, ItemDesc, Amount, PartyName and PurchaseName of each line.
Rows closingLines(db::Connection& db, qint64 voucherNo);

/// The voucher's rows as they stand, to save into it later.
HeldDocument heldClosing(db::Connection& db, qint64 voucherNo);

struct LoadedClosing {
    /// As closingLines() gives them.
    Rows lines;
    HeldDocument held;
};
/// The voucher's lines and rows as they stand at one moment.
LoadedClosing loadClosing(db::Connection& db, qint64 voucherNo);

// Each refuses when the voucher is no longer the one held, unless the voucher is new, and `held` then holds
// what was written.

/// Returns the voucher number under which the line was saved.
Outcome<qint64> addClosingLine(db::Connection& db, const VoucherHead& voucher, const ClosingLine& line,
                               const Stamp& stamp, HeldDocument& held);
Outcome<> modifyClosingLine(db::Connection& db, qint64 srNo, const VoucherHead& voucher,
                            const ClosingLine& line, const Stamp& stamp, HeldDocument& held);
Outcome<> deleteClosingLine(db::Connection& db, qint64 srNo, qint64 voucherNo, HeldDocument& held);

} // namespace qorb::stock
