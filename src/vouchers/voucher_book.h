#pragma once

#include "vouchers/draft_book.h"

// Posting, re-posting and deleting vouchers. A cash voucher gets its line on the cash account here: the
// user never sees or enters it.

namespace qorb::vouchers {

inline const Refusal nothingEntered{"No entry is till entered, so data can not be saved", "PartyName"};

/// The side on which every entered line of a cash voucher stands; nothing for other types.
std::optional<QString> fixedSideOf(const QString& type);

/// Debit is positive.
Amount cashInHand(db::Connection& db, std::optional<QDate> before = {});
/// The cash in hand after a cash voucher; nothing for other types.
std::optional<Amount> cashAfter(Amount before, const QString& type, const Totals& totals);

// These write as part of the caller's transaction.

/// Returns the voucher's number. `proposedNumber` was free when the window proposed it: when another
/// workstation has taken it since, the voucher gets the next. Any other number was typed, and is refused when
/// a voucher has it.
Outcome<qint64> postVoucher(db::Connection& db, const Draft& draft, VoucherKey key, qint64 proposedNumber,
                            const Stamp& stamp);

struct LoadedVoucher {
    /// Without the automatic cash line.
    Rows lines;
    /// Its ledger rows, which re-posting and deleting are checked against, and kept from on or before the
    /// closing date.
    HeldDocument held;
};
/// It may also be a document of another window.
Outcome<LoadedVoucher> loadVoucher(db::Connection& db, const VoucherKey& key);

/// Refuses to move a voucher to a key that another has.
Outcome<> checkNewKey(db::Connection& db, const VoucherKey& stored, const VoucherKey& key);

// The write that calls these holds the stored voucher as loaded (LoadedVoucher::held).
Outcome<> repostVoucher(db::Connection& db, const Draft& draft, const VoucherKey& stored,
                        const VoucherKey& key, const Stamp& stamp);
Outcome<> deleteVoucher(db::Connection& db, const Draft& draft, const VoucherKey& stored);

} // namespace qorb::vouchers
