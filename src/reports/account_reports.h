#pragma once

#include "core/report_run.h"

// The runs of the reports that have a line for each account.

namespace qorb::reports {

/// Gives a run the names of the account groups, and the ledger that a double click on an account shows.
ReportRun byAccounts(db::Connection& db, ReportRun run);

/// The formula that selects the accounts of `source` in the range.
QString inCodeRange(const QString& source, const CodeRange& range);

/// The period of a report that reads only its last day.
inline Period upTo(QDate day) {
    return {QDate(1900, 1, 1), day};
}

/// The balances, with contact details, of the accounts in the range that also meet `condition`, a formula.
ReportRun balancesUptoDate(db::Connection& db, const QString& title, const CodeRange& range,
                           const QString& condition = {});

// These ask for nothing, and so run straight from the menu.
void showCashAndBank(Session& session);
void showChartByCode(Session& session);
void showChartByName(Session& session);
void showBalanceSheet(Session& session);

} // namespace qorb::reports
