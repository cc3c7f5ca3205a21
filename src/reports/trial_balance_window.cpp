/*
 * Prints the trial balance in one of three forms, chosen by option when the button is clicked.
 * trialBalance() only describes the report; the click handler hands that description to byAccounts
 * along with the database.
 */
#include "reports/trial_balance_window.h"

#include "reports/account_reports.h"
#include "reports/balance_layouts.h"

namespace qorb::reports {

frmTrialBalance::frmTrialBalance(Session& session)
    : StatementWindow(session, "frmTrialBalance", "TRIAL BALANCE") {
    addFrame("TRIAL BALANCE")
        .setContent(column({
            options({optBetweenTwoDates, optWithoutClosing, optWithoutContact}),
            periodFields(),
            buttons({cmdPrint, cmdCancel}),
        }));
    // The option without contact is chosen at first, so the date boxes start disabled and
    // soundPeriod passes them over.
    enableWith(optBetweenTwoDates, {&mskDateFrom, &mskDateTo});

    cmdPrint.checks({soundPeriod()});
    cmdPrint.onClick([this] { showReport(byAccounts(db(), trialBalance())); });
}

void frmTrialBalance::openWithoutContact() {
    optWithoutContact.setChecked(true);
    open();
}

ReportRun frmTrialBalance::trialBalance() const {
    const QString caption = "TRIAL BALANCE";
    if (optBetweenTwoDates.isChecked())
        return {.layout = crTrialBalance(), .source = "TrialBalance", .caption = caption, .period = period()};
    // Both forms up to date read the same source without a period and differ only in layout.
    return {.layout =
                optWithoutContact.isChecked() ? crTrialBalanceWithoutContact() : crTrialBalanceUptoDate(),
            .source = "TrialBalanceUptoDate",
            .caption = caption};
}

} // namespace qorb::reports
