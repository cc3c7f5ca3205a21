/*
 * Gives report windows a proposed period, a check on it and controls that follow an option.
 */
#include "reports/statement_window.h"

namespace qorb::reports {

StatementWindow::StatementWindow(Session& session, const QString& name, const QString& caption)
    : PeriodWindow(session, name, caption) {
    proposePeriod(mskDateFrom, mskDateTo);
    cmdCancel.onClick([this] { unload(); });
}

void StatementWindow::proposePeriod(DateBox& from, DateBox& to) const {
    from.setDate(session.gClosingDate);
    to.setDate(QDate::currentDate());
}

Check StatementWindow::soundPeriod(DateBox& from, DateBox& to) {
    // Validity comes first, since the comparison needs two real dates. Disabled boxes are passed
    // over, and a period of one day is accepted.
    return [this, &from, &to] {
        if ((from.isEnabled() && !validDate(from)()) || (to.isEnabled() && !validDate(to)()))
            return false;
        return !from.isEnabled() || from.date() <= to.date() ||
               refuse("The period ends before it begins, please enter correct dates", to);
    };
}

void StatementWindow::enableWith(OptionButton& option, const std::vector<QWidget*>& controls) {
    // The list is copied because the handler outlives this call; the option is held by reference
    // and must outlive the handler.
    const auto follow = [&option, controls] {
        for (QWidget* control : controls)
            control->setEnabled(option.isChecked());
    };
    option.onChange(follow);
    follow();
}

} // namespace qorb::reports
