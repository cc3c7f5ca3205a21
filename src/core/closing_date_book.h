#pragma once

#include "platform/database/connection.h"

namespace qorb {

/// Nothing when the database has no closing date.
std::optional<QDate> closingDate(db::Connection& db);
/// The closing date, which this action cannot do without.
Outcome<QDate> requiredClosingDate(db::Connection& db);
void saveClosingDate(db::Connection& db, QDate date);

/// Refuses a date on or before the closing date, as a fault of `field`.
Outcome<> checkAfterClosing(db::Connection& db, QDate date, const QString& field = "Date");

/// For opening balances, which may lie on the closing date itself.
Outcome<> checkNotBeforeClosing(db::Connection& db, QDate date, const QString& field = "Date");

} // namespace qorb
