#pragma once

#include "platform/report/layout.h"

// The layouts that follow one account from entry to entry.

namespace qorb::reports {

// These name their account by the text objects PartyCodeText, PartyNameText, PartyAddressText and
// PartyPhoneText, because a period without entries has no row that would.
report::Layout crLedgerofAccount();
report::Layout crLedgerWithSaleTax();
/// BalanceText is the balance of an account that owes nothing.
report::Layout crAgingReport();

/// The subreport: all entries of the account that was double-clicked.
report::Layout LinkLedgerOfAccountLink();

/// BroughtForwardText is the cash before a period without vouchers, and OtherEntriesText what moved the cash
/// account besides them.
report::Layout crCashBook();

} // namespace qorb::reports
