#pragma once

#include "core/ledger.h"

namespace qorb::parties {

/// By name.
QStringList namesWithOpeningRow(db::Connection& db);

/// Gives an account that has no opening row one.
Outcome<> openBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                      const Stamp& stamp);
/// Changes the opening row that an account has.
Outcome<> modifyBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                        const Stamp& stamp);

} // namespace qorb::parties
