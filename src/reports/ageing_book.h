#pragma once

#include "platform/database/connection.h"

namespace qorb::reports {

/// Fills the work table behind the view AgingReport with the debits that the account still owes. Payments
/// settle the oldest debts first, so these are the newest debits that make up its balance, the oldest of them
/// with only its unpaid part. Part of the caller's transaction.
void prepareAgeing(db::Connection& db, const QString& code);

} // namespace qorb::reports
