#pragma once

#include "core/held_document.h"
#include "core/ledger.h"

namespace qorb::parties {

/// By name.
QStringList namesWithOpeningRow(db::Connection& db);

/// The account's opening balance, as a window loads it to change it. `field` is where the account is chosen
/// again.
HeldDocument heldOpeningBalance(db::Connection& db, const Account& account, const QString& field);

/// The books up to the closing date have been closed and reported, so an opening balance dated before it is
/// not changed, whatever date the change types for it. One on the closing date itself may be, as a typed date
/// may lie there; a row of 0 is no balance yet.
Outcome<> checkStoredOpening(db::Connection& db, const std::optional<OpeningBalance>& stored);

/// Gives an account its first opening balance, inside the write's transaction: one that has no opening row,
/// or only the row of 0 that CREATE ACCOUNT writes for who may not open balances. A row of 0 is no balance.
Outcome<> openBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                      const Stamp& stamp);
/// Changes the opening row that an account has, inside the write's transaction, which has checked that the
/// balance is still the one loaded (heldOpeningBalance). The first amount on a row of 0 opens its balance,
/// which is for who `mayOpenBalances` alone.
Outcome<> modifyBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                        const Stamp& stamp, bool mayOpenBalances);

} // namespace qorb::parties
