#pragma once

#include "platform/database/connection.h"

// The debit/credit list: the codes that take part in the party reports. No code stands in it twice. Each
// function writes inside the caller's transaction.

namespace qorb::parties {

Outcome<> addToList(db::Connection& db, const QString& code);
Outcome<> removeFromList(db::Connection& db, const QString& code);

/// Returns false when the code was listed already.
bool ensureListed(db::Connection& db, const QString& code);
/// Follows an account to its new code, if it is listed.
void moveInList(db::Connection& db, const QString& oldCode, const QString& newCode);

} // namespace qorb::parties
