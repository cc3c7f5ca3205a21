#pragma once

#include "core/child_window.h"
#include "core/report_run.h"

namespace qorb {

/// The base of a report window that asks for a period.
class PeriodWindow : public ChildWindow {
protected:
    using ChildWindow::ChildWindow;

    /// The two boxes side by side.
    Item periodFields(const QString& fromCaption = "DATE FROM:", const QString& toCaption = "DATE TO:");
    /// Checks those of the two boxes that are enabled.
    Check validPeriod();
    Period period() const { return {mskDateFrom.date(), mskDateTo.date()}; }

    /// Runs the report, with the focus back in the first date box for the next.
    void showReport(const ReportRun& run);

    DateBox mskDateFrom{"mskDateFrom"};
    DateBox mskDateTo{"mskDateTo"};
};

} // namespace qorb
