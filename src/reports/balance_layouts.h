#pragma once

#include "platform/report/layout.h"

// The layouts that give each account's balance or movement.

namespace qorb::reports {

report::Layout crTrialBalance();
/// Serves the party positions and the lists of all receivables and payables too, which set its text objects
/// TitleText and NetText.
report::Layout crTrialBalanceUptoDate();
report::Layout crTrialBalanceWithoutContact();

report::Layout crBalanceSheet();
report::Layout crBalanceSheetSingleDate();
report::Layout crProfitAndLoss();
report::Layout crCashAndBankUptoDate();

report::Layout crPartyPosition();
report::Layout crPartyPositionSingleDate();
report::Layout crDebitList();
report::Layout crCreditList();
report::Layout crRecoveryReport();
report::Layout crAgeingReportPeriod();

} // namespace qorb::reports
