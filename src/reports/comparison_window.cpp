/*
 * Asks for a year and prints either the expenses or the profit and loss, month by month. One
 * window serves both: the two open functions set its captions and show only the button for their
 * report. That button passes its layout and lowest account code to showReport, whose run first
 * fills the comparison table and then prints from it.
 */
#include "reports/comparison_window.h"

#include "reports/account_reports.h"
#include "reports/comparison_book.h"
#include "reports/comparison_layouts.h"

namespace qorb::reports {

frmComparisonReports::frmComparisonReports(Session& session)
    : ChildWindow(session, "frmComparisonReports", "COMPARISON REPORTS") {
    frOuter.setContent(column({
        row({spring(), fields({{"YEAR:", mskYear}}), spring()}),
        buttons({cmdMonthlyExpenseReport, cmdMonthlyProfitAndLossReport, cmdCancel}),
    }));
    mskYear.setValue(QDate::currentDate().year());

    cmdMonthlyExpenseReport.checks({validYear(mskYear)});
    // The code is only a lower bound: this report and the next both take in the accounts from
    // their code upward, and the profit and loss starts earlier.
    cmdMonthlyExpenseReport.onClick([this] { showReport(crMonthlyExpenseReport(), "21-00-000"); });
    cmdMonthlyProfitAndLossReport.checks({validYear(mskYear)});
    cmdMonthlyProfitAndLossReport.onClick(
        [this] { showReport(crMonthlyProfitAndLossReport(), "20-10-001"); });
    cmdCancel.onClick([this] { unload(); });
}

void frmComparisonReports::openForExpenses() {
    openFor("MONTHLY EXPENSES COMPARISON REPORT", "EXPENSE COMP", cmdMonthlyExpenseReport);
}

void frmComparisonReports::openForProfitAndLoss() {
    openFor("MONTHLY PROFIT & LOSS COMPARISON REPORT", "PROFIT COMP", cmdMonthlyProfitAndLossReport);
}

// The button is matched by its address, so `action` must be one of the two report buttons
// themselves; with another, both would be hidden.
void frmComparisonReports::openFor(const QString& caption, const QString& title, const Button& action) {
    setWindowTitle(caption);
    frOuter.setTitle(title);
    for (Button* button : {&cmdMonthlyExpenseReport, &cmdMonthlyProfitAndLossReport})
        button->setVisible(button == &action);
    open();
}

void frmComparisonReports::showReport(const report::Layout& layout, const QString& lowestCode) {
    const int year = static_cast<int>(mskYear.whole());
    mskYear.focus();
    // The caption is the window title that openFor set, so it follows the report the window was
    // opened for. The layouts print YearText in their subtitle.
    runReport(session, byAccounts(db(), {.layout = layout,
                                         .source = comparisonTable,
                                         .caption = windowTitle(),
                                         .texts = {{"YearText", mskYear.text()}},
                                         .prepare = [&](db::Connection& db) {
                                             prepareComparison(db, year, lowestCode);
                                         }}));
}

} // namespace qorb::reports
