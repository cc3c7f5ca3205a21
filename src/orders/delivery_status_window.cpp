/*
 * Lets the user choose a period and one of three options, and prints one of two reports on
 * delivery challans. The status option reads DcInvoiceStatus; the two others share
 * DeliveryChallanSummary and differ only in a condition on the party code. The period is checked
 * before either report is built, and each report turns the choices into a formula that selects its
 * rows.
 */
#include "orders/delivery_status_window.h"

#include "orders/status_layouts.h"

namespace qorb::orders {

frmStatusReport::frmStatusReport(Session& session)
    : PeriodWindow(session, "frmStatusReport", "DELIVERY CHALLAN/INVOICE STATUS REPORT") {
    const Item boxes = column(
        {options({optDcInvoiceStatus, optDc, optDcSingleParty}), fields({{"PARTY NAME:", cmbPartyName, 2},
                                                                         {"PARTY CODE:", mskPartyCode, 2},
                                                                         {"DATE FROM:", mskDateFrom},
                                                                         {"DATE TO:", mskDateTo}},
                                                                        2)});
    addFrame("STATUS REPORT", {"frOuterRegister", "frSaleRegister", "lblSaleRegister"})
        .setContent(column({panel("Frame4", boxes), panel("frButton", buttons({cmdSearch, cmdCancel}))}),
                    480);

    keepInStep(session, cmbPartyName, mskPartyCode, UnknownCode::ClearsNameWhenLeft);
    FillPartyCombo(session, cmbPartyName);

    cmdSearch.checks({validPeriod()});
    cmdSearch.onClick([this] { optDcInvoiceStatus.isChecked() ? showInvoiceStatus() : showSummary(); });
    cmdCancel.onClick([this] { hide(); });
}

// Both ends of the period are included, so from the 1st to the 31st takes in both days. This
// report is limited to the session's title, whereas the formula of showSummary() has no condition
// on the title.
void frmStatusReport::showInvoiceStatus() {
    const Period days = period();
    showReport({.layout = crDcInvStatusReport(),
                .source = "DcInvoiceStatus",
                .caption = "DELIVERY / INVOICE STATUS REPORT",
                .period = days,
                .writesPeriod = false,
                .formula = report::formula("{DcInvoiceStatus.DcDate} >= ? and {DcInvoiceStatus.DcDate} <= ? "
                                           "and {DcInvoiceStatus.TitleName} = ?",
                                           {days.from, days.to, session.gTitleName}),
                .texts = tradingTitleText(session.gTitleName)});
}

void frmStatusReport::showSummary() {
    const Period days = period();
    QString formula = report::formula(
        "{DeliveryChallanSummary.VDate} >= ? and {DeliveryChallanSummary.VDate} <= ?", {days.from, days.to});
    // The text begins with " and " because it is joined to the period condition above. Without
    // this option the period alone selects the rows.
    if (optDcSingleParty.isChecked())
        formula += report::formula(" and {DeliveryChallanSummary.PartyCode} = ?", {mskPartyCode.text()});
    showReport({.layout = crDeliveryChallanSummary(),
                .source = "DeliveryChallanSummary",
                .period = days,
                .writesPeriod = false,
                .formula = formula});
}

} // namespace qorb::orders
