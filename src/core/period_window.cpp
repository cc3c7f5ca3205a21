/*
 * Gives report windows a pair of date boxes, a check that passes over a disabled box, and a run
 * that moves the focus first, so a failed run leaves it there too.
 */
#include "core/period_window.h"

namespace qorb {

Item PeriodWindow::periodFields(const QString& fromCaption, const QString& toCaption) {
    return fields({{fromCaption, mskDateFrom}, {toCaption, mskDateTo}}, 2);
}

Check PeriodWindow::validPeriod() {
    return [this] {
        return allPass({when([this] { return mskDateFrom.isEnabled(); }, validDate(mskDateFrom)),
                        when([this] { return mskDateTo.isEnabled(); }, validDate(mskDateTo))});
    };
}

void PeriodWindow::showReport(const ReportRun& run) {
    mskDateFrom.focus();
    runReport(session, run);
}

} // namespace qorb
