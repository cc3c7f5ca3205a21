#pragma once

#include "reports/statement_window.h"

namespace qorb::reports {

/// Prints what each listed account owed before a period, was charged and paid in it, and owes after it.
class frmRecoveryReports : public StatementWindow {
public:
    explicit frmRecoveryReports(Session& session);

private:
    ReportRun recovery() const;
};

} // namespace qorb::reports
