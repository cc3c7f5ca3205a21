/*
 * Prints one of two reports up to a chosen day from a single frame with two print buttons. The
 * open methods go through openFor, which sets the title and leaves just one of the buttons
 * visible; that button's handler then calls showReport with its layout and source. The frame's
 * title doubles as the report's caption.
 */
#include "reports/single_date_window.h"

#include "reports/account_reports.h"
#include "reports/balance_layouts.h"

namespace qorb::reports {

frmSingleDateReport::frmSingleDateReport(Session& session)
    : ChildWindow(session, "frmSingleDateReport", "SINGLE DATE REPORT") {
    frOuter.setContent(column({
        row({spring(), fields({{"UPTO DATE:", mskDate}}), spring()}),
        buttons({cmdSearch, cmdBalanceSheet, cmdCancel}),
    }));
    mskDate.setDate(QDate::currentDate());

    cmdSearch.checks({validDate(mskDate)});
    cmdSearch.onClick([this] { showReport(crPartyPositionSingleDate(), "PartyPositionSingleDate"); });
    cmdBalanceSheet.checks({validDate(mskDate)});
    cmdBalanceSheet.onClick([this] {
        // The name serves twice, as the source and inside the formula that limits its rows to the
        // chart::balanceSheet range, so the two must stay the same.
        const QString source = "BalanceSheetSingleDate";
        showReport(crBalanceSheetSingleDate(), source, inCodeRange(source, chart::balanceSheet));
    });
    cmdCancel.onClick([this] { unload(); });
    // BALANCE SHEET SINGLE DATE has no right of its own, and its report is a balance sheet.
    cmdBalanceSheet.setEnabled(mayUse(session, "mnuPPBalanceSheet"));
}

void frmSingleDateReport::openForBalanceSheet() {
    openFor("BALANCE SHEET", cmdBalanceSheet);
}

void frmSingleDateReport::openForPartyPosition() {
    openFor("PARTY POSITION", cmdSearch);
}

// Compares addresses, so the action must be the member button itself. Both buttons are set each
// time, which undoes what an earlier opening hid.
void frmSingleDateReport::openFor(const QString& title, const Button& action) {
    frOuter.setTitle(title);
    for (Button* button : {&cmdSearch, &cmdBalanceSheet})
        button->setVisible(button == &action);
    open();
}

void frmSingleDateReport::showReport(const report::Layout& layout, const QString& source,
                                     const QString& formula) {
    mskDate.focus();
    runReport(session, byAccounts(db(), {.layout = layout,
                                         .source = source,
                                         .caption = frOuter.title(),
                                         .period = upTo(mskDate.date()),
                                         .formula = formula}));
}

} // namespace qorb::reports
