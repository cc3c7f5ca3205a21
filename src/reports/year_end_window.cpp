/*
 * Closes a year after the user confirms it. process() asks the question and starts the write;
 * backUpAndClose runs inside its transaction and hands closeYear two callbacks, one that writes
 * the backup and one that moves the progress bar. The backup's path travels back through the
 * outcome into the closing message.
 */
#include "reports/year_end_window.h"

#include "platform/forms/messages.h"
#include "reports/year_end_book.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace qorb::reports {

frmEndYearProcessing::frmEndYearProcessing(Session& session)
    : PeriodWindow(session, "frmEndYearProcessing", "END YEAR PROCESSING") {
    pgbProcessing.setObjectName("pgbProcessing");
    pgbProcessing.setTextVisible(false);
    pgbProcessing.setValue(0);
    addFrame("END YEAR PROCESSING")
        .setContent(column({
            lblNotice,
            periodFields("NEW YEAR FROM:", "TO:"),
            lblStep,
            pgbProcessing,
            buttons({cmdProcess, cmdCancel}),
        }));

    cmdProcess.checks({validPeriod(), passes([this] { return checkNewYear(period()); })});
    cmdProcess.onClick([this] { process(); });
    cmdCancel.onClick([this] { unload(); });
}

// All three values are put in by one arg call, so a % sequence in the database's name is not taken
// for a place marker.
QString frmEndYearProcessing::question(const Period& newYear) const {
    return QString(
               "In the database %1, all vouchers, invoices, other services and purchase bills dated before "
               "%2 will be removed and replaced by opening balances. Consumable stock dated before %2 or "
               "after %3 will be removed too. A backup is written first.\n\n"
               "Do you really want to close the year?")
        .arg(session.gDatabaseName, dateText(newYear.from), dateText(newYear.to));
}

void frmEndYearProcessing::process() {
    const Period newYear = period();
    if (!confirm(question(newYear)))
        return;
    session.gDateFrom = newYear.from;
    session.gDateTo = newYear.to;
    write(
        {.menuItem = "mnuEndYearProcessing"}, [&] { return backUpAndClose(newYear); },
        [this](const QString& backup) {
            // backUpAndClose has already set the bar back to 0 on its way out, so the full bar has
            // to be set here.
            pgbProcessing.setValue(100);
            inform("The process of end year has completed. The books as they were before it are in the "
                   "backup " +
                   backup);
            cmdCancel.focus();
        });
}

Outcome<QString> frmEndYearProcessing::backUpAndClose(const Period& newYear) {
    const Hourglass hourglass;
    // Runs on every way out, whether success, refusal or exception, so no step text stays behind.
    const QScopeGuard ended([this] {
        lblStep.clear();
        pgbProcessing.setValue(0);
    });

    QString backup;
    // closeYear calls this once the period is accepted and before it removes anything, so the path
    // is filled by the time a success returns.
    const auto backUp = [&] {
        backup = backUpBeforeYearEnd(db(), session.gDatabaseName, Settings::dataFolder() + "/backups",
                                     [this] { showProgress("WRITING THE BACKUP", 0); });
    };
    // The percentages come from closeYear's stages: halfway through removing ledger rows, the
    // stage from 5 to 75 reports 5 + 70 / 2 = 40.
    const auto progress = [this](int percent) { showProgress("CLOSING THE OLD YEAR", percent); };
    const Outcome<> closed = closeYear(db(), newYear, session.stamp(), progress, backUp);
    if (closed.refused())
        return closed.refusal();
    return backup;
}

void frmEndYearProcessing::showProgress(const QString& step, int percent) {
    lblStep.setText(step);
    pgbProcessing.setValue(percent);
    // A key or a click would start other work in the middle of the open transaction.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qorb::reports
