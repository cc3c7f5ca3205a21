#pragma once

#include "core/ledger.h"

// What purchase bills and closing-stock vouchers have in common. Both are saved one line at a time, and
// both post between a party and a purchase account.

namespace qorb::stock {

/// Which voucher a line goes into, and the date that the whole voucher then has.
struct VoucherHead {
    qint64 number = 0;
    /// The number was free when the window proposed it, so whatever has it now is somebody else's.
    bool isNew = false;
    QDate date;
    /// The number of a stored voucher was typed, and the window shows nothing of that voucher yet.
    bool isTyped = false;
};

struct AccountNames {
    QString party;
    QString purchase;
};

struct AccountPair {
    Account party;
    Account purchase;
};

inline const Refusal sameAccounts{
    "Purchase A/C and Party A/C can not be same. Please change atleast one A/C.", "PartyName"};
inline const Refusal lineNotFound{
    "This line is not in the voucher, please select the line from the list again"};

/// Refuses a name that no account has, and one account on both sides.
Outcome<AccountPair> accountsNamed(db::Connection& db, const AccountNames& names);

/// The accounts that purchases may be booked to: those of the purchase group 20-12 first, then the other
/// accounts of 20-00 to 20-11, each the oldest first. Group heads and the accounts that the program posts
/// itself are left out.
QStringList purchaseAccountNames(db::Connection& db);

} // namespace qorb::stock
