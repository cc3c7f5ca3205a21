#pragma once

#include "platform/report/layout.h"

// The charts of accounts, and what the layouts with a line for each account share.

namespace qorb::reports {

report::Layout crChartOfAccount();
report::Layout crChartOfAccountByName();

report::Column codeColumn();
report::Column nameColumn();

/// Puts the rows in the order of their codes, under the headings of their groups and with subtotals. The run
/// gives the name of each group as the text object named by its code.
report::Layout inAccountGroups(report::Layout layout);

inline const report::Subreport ledgerLink{"LinkLedgerOfAccountLink", "PartyCode"};

} // namespace qorb::reports
