#pragma once

#include "core/held_document.h"
#include "stock/voucher_book.h"

// Suppliers' bills. A bill is the lines that share a voucher number. After every change its ledger rows are
// worked out afresh from the stored lines, so nothing that a window shows or remembers can part the two.

namespace qorb::stock {

/// What every line of a bill repeats.
struct Bill {
    VoucherHead voucher;
    QString billNo;
    AccountNames accounts;
    Amount freight;
    double taxPercent = 0;
};

struct BillLine {
    QString description;
    QString weight;
    double quantity = 0;
    QString unitType;
    double rate = 0;
};

struct StoredBillLine {
    Bill bill;
    BillLine line;
    qint64 recordNo = 0;
    Amount amount;
};

/// Who posts a bill, and in whose care. The care-of name is kept in the ledger only.
struct Poster {
    Stamp stamp;
    QString careOf;
};

struct BillTotals {
    Amount goods;
    Amount tax;
    Amount freight;

    Amount SupplierCredit() const { return goods + tax; }
    Amount net() const { return goods + tax + freight; }
};

/// Line amounts and the tax are whole numbers. Nothing for a line amount that the ledger cannot hold.
std::optional<Amount> lineAmount(double quantity, double rate);
BillTotals billTotals(Amount goods, double taxPercent, Amount freight);
/// Of the stored lines of one bill.
BillTotals billTotals(std::span<const Row> lines);

qint64 nextPurchaseNo(db::Connection& db);
/// Record numbers run over all bills.
qint64 nextPurchaseRecordNo(db::Connection& db);

/// The sum of the voucher's lines; nothing when it has none.
std::optional<Amount> storedGoods(db::Connection& db, qint64 voucherNo);
/// The voucher's stored header; nothing when it has no lines.
std::optional<Bill> storedBill(db::Connection& db, qint64 voucherNo);
/// Suppliers number their bills as they like, so these may be the lines of several vouchers.
Rows linesWithBillNo(db::Connection& db, const QString& billNo);
std::optional<StoredBillLine> storedBillLine(db::Connection& db, qint64 srNo);

/// The voucher's lines and ledger rows as they stand, to save into it later.
HeldDocument heldPurchase(db::Connection& db, qint64 voucherNo);

struct LoadedBill {
    Bill bill;
    HeldDocument held;
};
/// The voucher's header and lines as they stand at one moment; nothing when it has no lines.
std::optional<LoadedBill> loadBill(db::Connection& db, qint64 voucherNo);

struct PickedBillLine {
    StoredBillLine stored;
    /// Of the line's voucher.
    HeldDocument held;
};
std::optional<PickedBillLine> pickBillLine(db::Connection& db, qint64 srNo);

// Each refuses when the voucher is no longer the one held, unless the voucher is new, and `held` then holds
// what was written.

/// Gives the whole voucher the bill's header. Returns the voucher number under which the line was saved. A
/// voucher whose number was typed takes no line of another supplier.
Outcome<qint64> addBillLine(db::Connection& db, const Bill& bill, const BillLine& line, const Poster& poster,
                            HeldDocument& held);
/// Gives the whole voucher the bill's header.
Outcome<> modifyBillLine(db::Connection& db, qint64 srNo, const Bill& bill, const BillLine& line,
                         const Poster& poster, HeldDocument& held);
/// The bill's voucher and bill numbers must be the line's. The remaining lines keep their header.
Outcome<> deleteBillLine(db::Connection& db, qint64 srNo, const Bill& bill, const Poster& poster,
                         HeldDocument& held);

} // namespace qorb::stock
