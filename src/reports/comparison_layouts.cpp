#include "reports/comparison_layouts.h"

#include "reports/account_layouts.h"
#include "reports/comparison_book.h"

namespace qorb::reports {

using namespace report;

namespace {

enum class Positive { Debit, Credit };

Column sumOfMonths(const QString& caption, const QStringList& months, Positive side, double width) {
    const auto sum = [months, side](const Scope& row) {
        Amount debit;
        for (const QString& month : months)
            debit += row[month].amount();
        return side == Positive::Debit ? debit : -debit;
    };
    return quantity(caption, unlessZero(sum), width).totalled();
}

Layout comparison(Layout layout, Positive side) {
    // Thirteen figures across: in a smaller type, a month has room for -999,999,999,999, more than the
    // largest amount of the ledger and the months of a few such accounts, and the year for ten times that.
    layout.orientation = Orientation::Landscape;
    layout.typeSize = 19;
    layout.columns = {codeColumn(), nameColumn()};
    for (const QString& month : monthColumns)
        layout.columns.push_back(sumOfMonths(month.left(3).toUpper(), {month}, side, 17.4));
    layout.columns.push_back(sumOfMonths("TOTAL", monthColumns, side, 19));
    return inAccountGroups(std::move(layout));
}

} // namespace

Layout crMonthlyExpenseReport() {
    return comparison({.name = "crMonthlyExpenseReport",
                       .title = "MONTHLY EXPENSES COMPARISON",
                       .subtitle = "Year [YearText], each month rounded to a whole amount"},
                      Positive::Debit);
}

Layout crMonthlyProfitAndLossReport() {
    return comparison({.name = "crMonthlyProfitAndLossReport",
                       .title = "MONTHLY PROFIT & LOSS COMPARISON",
                       .subtitle = "Year [YearText], each month rounded to a whole amount. "
                                   "Expenses and losses have a minus sign.",
                       .total = "NET PROFIT / LOSS"},
                      Positive::Credit);
}

} // namespace qorb::reports
