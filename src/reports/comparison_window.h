/*
 * Declares the window that asks for a year and prints one of two monthly comparisons, depending on
 * which open function was called.
 */
#pragma once

#include "core/child_window.h"
#include "platform/report/layout.h"

namespace qorb::reports {

/// Prints a year's expenses, or its profit and loss, month by month.
class frmComparisonReports : public ChildWindow {
public:
    explicit frmComparisonReports(Session& session);

    void openForExpenses();
    void openForProfitAndLoss();

private:
    void openFor(const QString& caption, const QString& title, const Button& action);
    void showReport(const report::Layout& layout, const QString& lowestCode);

    // The title given here is only a first one, since openFor replaces it each time.
    Frame& frOuter = addFrame("EXPENSE COMP", {"frOuter", "frReport", "lblReport"});
    MaskedBox mskYear{"mskYear", "####"};
    // Both report buttons exist from the start, and openFor hides the one not wanted.
    Button cmdMonthlyExpenseReport{"cmdMonthlyExpenseReport", Picture::View};
    Button cmdMonthlyProfitAndLossReport{"cmdMonthlyProfitAndLossReport", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::reports
