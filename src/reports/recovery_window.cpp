/*
 * Prints the recovery report for the period in the inherited date boxes, once soundPeriod has
 * accepted them.
 */
#include "reports/recovery_window.h"

#include "reports/account_reports.h"
#include "reports/balance_layouts.h"

namespace qorb::reports {

frmRecoveryReports::frmRecoveryReports(Session& session)
    : StatementWindow(session, "frmRecoveryReports", "RECOVERY REPORTS") {
    addFrame("RECOVERY REPORTS").setContent(column({periodFields(), buttons({cmdPrint, cmdCancel})}));

    cmdPrint.checks({soundPeriod()});
    cmdPrint.onClick([this] { showReport(recovery()); });
}

// Gives no formula, so nothing here narrows the accounts that the AllPartiesRecoveryReport source
// yields.
ReportRun frmRecoveryReports::recovery() const {
    return byAccounts(db(), {.layout = crRecoveryReport(),
                             .source = "AllPartiesRecoveryReport",
                             .caption = "RECOVERY REPORT",
                             .period = period()});
}

} // namespace qorb::reports
