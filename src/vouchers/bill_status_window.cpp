/*
 * Lists a party's invoices of a period in two grids, pending and paid, and moves an invoice to the
 * other grid when it is picked. A pick writes the new status and then reads both lists again, so
 * the grids show what is stored. The same search button prints a report instead when one of the
 * two report options is chosen.
 */
#include "vouchers/bill_status_window.h"

#include "vouchers/bill_status_book.h"
#include "vouchers/voucher_layouts.h"

namespace qorb::vouchers {

// The column names are those that billsWithStatus() selects, and must change together with its
// query.
BillGrid::BillGrid(const QString& name, const QString& caption)
    : Grid(name,
           {{"InvoiceNo", "INVOICE #", 1100},
            {"TermsOfSale", "DESC", 1930},
            {"ValueIncludingTax", "AMOUNT", 1400, Format::Money},
            {"TitleName", "TITLE", 1400, Format::Text, Qt::AlignHCenter}},
           caption) {
    pickOnClick();
    setMinimumWidth(420);
}

frmBillWisePayment::frmBillWisePayment(Session& session)
    : PeriodWindow(session, "frmBillWisePayment", "BILL WISE PAYMENT") {
    arrange();
    FillPartyCombo(session, m_party.name);

    cmdSearch.checks({validPeriod()});
    // The option is read at each click, so one button serves both the lists and the reports.
    cmdSearch.onClick([this] { optBillWiseSearch.isChecked() ? showBills() : print(); });
    cmdCancel.onClick([this] { unload(); });
    // The two grids undo each other: an invoice marked as paid by mistake goes back with a pick in
    // the other list.
    dgPending.onPick([this](const Row& bill) { mark(bill, billPaid); });
    dgDone.onPick([this](const Row& bill) { mark(bill, billPending); });
    m_party.name.focus();
}

void frmBillWisePayment::arrange() {
    dgDone.setMinimumHeight(280);
    const Item search = column({
        options({optBillWiseSearch, optPendingPayment, optBillWisePayment}),
        fields({{"PARTY NAME:", m_party.name, 2},
                {"PARTY CODE:", m_party.code, 2},
                {"DATE FROM:", mskDateFrom},
                {"DATE TO:", mskDateTo}},
               2),
        panel("frButton", buttons({cmdSearch, cmdCancel})),
        dgDone,
    });
    addFrame("BILL WISE PAYMENT").setContent(row({stretched(search), stretched(dgPending)}));
}

// Runs for a search and again after each mark. Both lists use the same party code and days, so an
// invoice that changes its status leaves one and turns up in the other.
void frmBillWisePayment::showBills() {
    const Period days = period();
    session.gDateFrom = days.from;
    session.gDateTo = days.to;
    m_party.name.focus();
    dgPending.setRows(billsWithStatus(db(), m_party.code.text(), days, billPending));
    dgDone.setRows(billsWithStatus(db(), m_party.code.text(), days, billPaid));
}

// The grids keep their rows when a report option is chosen, and a pick then does nothing. The
// period is checked again because the dates may have been edited since the search, and showBills()
// reads the lists with them.
void frmBillWisePayment::mark(const Row& bill, const QString& status) {
    if (optBillWiseSearch.isChecked() && validPeriod()())
        write(
            {.menuItem = "mnuBillWisePayment"}, [&] { return setBillStatus(db(), bill, status); },
            [this] { showBills(); });
}

void frmBillWisePayment::print() {
    const bool pendingOnly = optPendingPayment.isChecked();
    const QString title = pendingOnly ? "CUSTOMER PENDING PAYMENT REPORT" : "BILL WISE PAYMENT REPORT";
    const Period days = period();
    // The report selects the party by name, whereas the lists go by code. Both end days are
    // included.
    QString formula = report::formula("{SaleRegisterSummary.PartyName} = ? and "
                                      "{SaleRegisterSummary.InvoiceDate} >= ? and "
                                      "{SaleRegisterSummary.InvoiceDate} <= ?",
                                      {m_party.name.text(), days.from, days.to});
    // The clause is appended to a finished condition, hence its leading "and". Without it the
    // report takes invoices of either status.
    if (pendingOnly)
        formula += report::formula(" and {SaleRegisterSummary.Status} = ?", {billPending});

    m_party.name.focus();
    runReport(session, {.layout = crBillWisePayment(),
                        .source = "SaleRegisterSummary",
                        .caption = pendingOnly ? "CUSTOMER PENDING PAYMENT" : "BILL WISE PAYMENT",
                        .period = days,
                        .writesPeriod = false,
                        .formula = formula,
                        // Named by the window, so that a party without invoices is named too.
                        .texts = {{"TitleText", title},
                                  {"PartyNameText", m_party.name.text()},
                                  {"PartyCodeText", m_party.code.text()}}});
}

} // namespace qorb::vouchers
