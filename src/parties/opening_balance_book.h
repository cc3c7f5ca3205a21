#pragma once

#include "core/ledger.h"

namespace qorb::parties {

/// By name.
QStringList namesWithOpeningRow(db::Connection& db);

/// Gives an account its first opening balance: one that has no opening row, or only the row of 0 that
/// CREATE ACCOUNT writes for who may not open balances. A row of 0 is no balance.
Outcome<> openBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                      const Stamp& stamp);
/// Changes the opening row that an account has. The first amount on a row of 0 opens its balance, which is
/// for who `mayOpenBalances` alone.
Outcome<> modifyBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                        const Stamp& stamp, bool mayOpenBalances);

} // namespace qorb::parties
