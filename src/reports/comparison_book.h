#pragma once

#include "platform/database/connection.h"

namespace qorb::reports {

inline const QString comparisonTable = "tblMonthlyComparisonReportEmpty";
inline const QStringList monthColumns{"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

/// Fills the comparison table with each month's movement, debit positive, of the accounts from `lowestCode`
/// on that moved in the year. The table holds whole numbers, so each month's exact sum is rounded once.
/// Part of the caller's transaction.
void prepareComparison(db::Connection& db, int year, const QString& lowestCode);

} // namespace qorb::reports
