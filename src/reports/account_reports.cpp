/*
 * Describes each account report as a ReportRun, made of a layout, a source and often a caption and
 * formula, and hands it to runReport(). Runs whose layout groups accounts pass through
 * byAccounts() first, which adds what those headings and the ledger link need.
 */
#include "reports/account_reports.h"

#include "reports/account_layouts.h"
#include "reports/balance_layouts.h"
#include "reports/ledger_layouts.h"
#include "reports/particulars_book.h"

namespace qorb::reports {

// The layout must already be set in the run, because its subreport decides whether the ledger is
// attached. The group headings look up their names in these texts by code.
ReportRun byAccounts(db::Connection& db, ReportRun run) {
    run.texts.insert(groupNames(db));
    if (run.layout.subreport)
        run.subreport = {LinkLedgerOfAccountLink(), "LedgerLink", "mnuPPLedgerOfAccount"};
    return run;
}

// Both ends belong to the range. Only the source name is written into the formula; the bounds go
// along separately, in the order of the question marks.
QString inCodeRange(const QString& source, const CodeRange& range) {
    return report::formula(QString("{%1.PartyCode} >=? and {%1.PartyCode} <= ?").arg(source),
                           {range.lowest, range.highest});
}

ReportRun balancesUptoDate(db::Connection& db, const QString& title, const CodeRange& range,
                           const QString& condition) {
    // The formula's field names carry this same name as their prefix.
    const QString source = "TrialBalanceUptoDate";
    return byAccounts(
        db, {.layout = crTrialBalanceUptoDate(),
             .source = source,
             .caption = title,
             .formula = inCodeRange(source, range) + (condition.isEmpty() ? "" : " and " + condition),
             .texts = {{"TitleText", title}, {"NetText", "NET BALANCE"}}});
}

void showCashAndBank(Session& session) {
    runReport(session,
              byAccounts(session.db(), {.layout = crCashAndBankUptoDate(), .source = "CashAndBankUptoDate"}));
}

void showChartByCode(Session& session) {
    runReport(session, byAccounts(session.db(), {.layout = crChartOfAccount(),
                                                 .source = "ChartOfAccount",
                                                 .caption = "CHART OF ACCOUNT BY CODE"}));
}

void showChartByName(Session& session) {
    // This layout has neither groups nor a ledger link, so byAccounts() would have nothing to
    // serve.
    runReport(session, {.layout = crChartOfAccountByName(),
                        .source = "ChartOfAccount",
                        .caption = "CHART OF ACCOUNT BY NAME"});
}

void showBalanceSheet(Session& session) {
    runReport(session,
              byAccounts(session.db(), {.layout = crBalanceSheet(),
                                        .source = "BalanceSheet",
                                        .caption = "BALANCE SHEET",
                                        .formula = inCodeRange("BalanceSheet", chart::balanceSheet)}));
}

} // namespace qorb::reports
