#pragma once

#include "core/period_window.h"

namespace qorb::reports {

/// The base of the windows that print a financial report for a period.
class StatementWindow : public PeriodWindow {
protected:
    StatementWindow(Session& session, const QString& name, const QString& caption);

    /// From the first day after the closing date to today.
    void proposePeriod(DateBox& from, DateBox& to) const;
    /// The boxes that are enabled hold dates, and the period does not end before it begins.
    Check soundPeriod(DateBox& from, DateBox& to);
    Check soundPeriod() { return soundPeriod(mskDateFrom, mskDateTo); }
    /// The controls are enabled only while the option is chosen.
    static void enableWith(OptionButton& option, const std::vector<QWidget*>& controls);

    Button cmdPrint{"cmdPrint", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::reports
