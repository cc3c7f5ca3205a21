#pragma once

#include "reports/statement_window.h"

namespace qorb::reports {

/// Prints the trial balance of a period or of all entries.
class frmTrialBalance : public StatementWindow {
public:
    explicit frmTrialBalance(Session& session);

    void openWithoutContact();

private:
    ReportRun trialBalance() const;

    OptionButton optBetweenTwoDates{"optBetweenTwoDates", "BETWEEN TWO DATES"};
    OptionButton optWithoutClosing{"optWithoutClosing", "UPTO DATE WITHOUT CLOSING"};
    OptionButton optWithoutContact{"optWithoutContact", "UPTO DATE WITHOUT CONTACT", true};
};

} // namespace qorb::reports
