/*
 * Times reading whole database views, with no window involved. The report's period and account are
 * written in prepare, before each repetition, and the timed step fetches all the rows.
 */
#include "core/database_book.h"
#include "figure.h"

namespace qorb::bench {
namespace {

Figure view(const QString& group, const QString& name, Mark mark) {
    return {group + '/' + name, mark, [name](Year& year) { year.db().rows("SELECT * FROM " + name); },
            [](Year& year) {
                // The period starts a month into the year, so that there are entries before it as
                // well as within it.
                writeReportParameters(year.db(), {{"SDate", Year::firstDay.addMonths(1)},
                                                  {"EDate", Year::lastDay},
                                                  {"PartyCode", Year::modestAccount.code}});
            }};
}

} // namespace

Figures viewFigures() {
    Figures figures;
    for (const char* name :
         {"TrialBalance", "TrialBalanceUptoDate", "TrialBalanceWithClosing",
          "TrialBalanceProfitAndLossWithClosing", "BalanceSheet", "BalanceSheetSingleDate", "ProfitAndLoss",
          "CashAndBankUptoDate", "PartyPosition", "PartyPositionSingleDate", "DebitList", "CreditList",
          "AllPartiesRecoveryReport", "AgeingBalance", "AgeingDaysAbove90", "AgeingReportPeriod"})
        figures.push_back(view("Read a balance view", name, {.sums = 10}));
    // prepare names the modest account, whose few rows allow the tighter mark.
    for (const char* name : {"Ledger", "LedgerSaleTax", "AgingBalance", "AgingDetail"})
        figures.push_back(view("Read a view of one account", name, unfelt));
    return figures;
}

} // namespace qorb::bench
