#pragma once

#include "reports/statement_window.h"

namespace qorb::reports {

/// Prints the cash vouchers of a period with the running cash in hand.
class frmCashBook : public StatementWindow {
public:
    explicit frmCashBook(Session& session);

private:
    ReportRun cashBook() const;
};

} // namespace qorb::reports
