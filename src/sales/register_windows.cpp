/*
 * Three windows that gather a party, a period or a month and hand them to the report viewer.
 * PartyPeriodWindow supplies the shared fields and turns them into conditions, which the client
 * detail and sale register windows join with "and" to pick the rows of their source. The monthly
 * summary stands apart: it sends the first day of the month as a parameter and has no condition.
 * Cancel hides each window and leaves it ready to be shown again.
 */
#include "sales/register_windows.h"

#include "sales/invoice_book.h"
#include "sales/register_layouts.h"

namespace qorb::sales {

// Only the key filter differs between the derived windows, so the length limit is passed on at its
// default. Name and code are kept in step because the user picks a name while the conditions use
// the code.
PartyPeriodWindow::PartyPeriodWindow(Session& session, const QString& name, const QString& caption,
                                     KeyFilter nameFilter)
    : PeriodWindow(session, name, caption), cmbPartyName("cmbPartyName", Typing().maxLength, nameFilter) {
    keepInStep(session, cmbPartyName, mskPartyCode, UnknownCode::ClearsNameWhenLeft);
    cmdCancel.onClick([this] { hide(); });
}

Item PartyPeriodWindow::partyAndPeriodFields() {
    return fields({{"PARTY NAME:", cmbPartyName, 2},
                   {"PARTY CODE:", mskPartyCode, 2},
                   {"DATE FROM:", mskDateFrom},
                   {"DATE TO:", mskDateTo}},
                  2);
}

// The source is put in by arg() and the code by formula(), in that order: for SaleRegister the
// text is first "{SaleRegister.PartyCode}=?", and then the code takes the place of the question
// mark.
QString PartyPeriodWindow::partyFormula(const QString& source) const {
    return report::formula(QString("{%1.PartyCode}=?").arg(source), {mskPartyCode.text()});
}

// Both ends belong to the period, so the same date in both boxes selects that one day. A single
// arg() fills both places marked %1.
QString PartyPeriodWindow::periodFormula(const QString& source) const {
    return report::formula(QString("{%1.InvoiceDate} >=? and {%1.InvoiceDate} <=?").arg(source),
                           {period().from, period().to});
}

// Client detail

frmClientDetail::frmClientDetail(Session& session)
    : PartyPeriodWindow(session, "frmClientDetail", "CLIENT DETAIL", UpperNoQuoteKey) {
    addFrame("CLIENT DETAIL", {"frOuterDetail"})
        .setContent(column({panel("Frame2", partyAndPeriodFields()),
                            panel("frButton", buttons({cmdClientDetail, cmdCancel}))}),
                    480);

    // The names are read again at each activation, so accounts added in the meantime can be
    // chosen, and the code of the last party is cleared.
    onActivate([this] {
        cmbPartyName.setItems(postableAccountNames(db()));
        mskPartyCode.clear();
    });
    // The code is looked up, not the name, because partyFormula() selects by code.
    cmdClientDetail.checks({require([this] { return accountWithCode(db(), mskPartyCode.text()).has_value(); },
                                    unknownPartyMessage, cmbPartyName),
                            validPeriod()});
    cmdClientDetail.onClick([this] { showDetail(); });
}

// The period stands in the condition itself, so the run is told not to write it.
void frmClientDetail::showDetail() {
    showReport({.layout = crClientDetail(),
                .source = "ClientDetail",
                .period = period(),
                .writesPeriod = false,
                .formula = partyFormula("ClientDetail") + " and " + periodFormula("ClientDetail"),
                .texts = {{"PartyText", mskPartyCode.text() + "  " + cmbPartyName.text()}},
                .viewer = Viewer::Shared});
}

// Sale register

frmSaleRegister::frmSaleRegister(Session& session)
    : PartyPeriodWindow(session, "frmSaleRegister", "SALE REGISTER", AnyKey) {
    const Item choices = options({optSaleRegisterAllTitle, optSaleRegister, optSaleRegisterSingleParty,
                                  optSaleSummary, optSaleSummarySingleParty});
    addFrame("SALE REGISTER", {"frOuterRegister"})
        .setContent(column({panel("Frame4", column({choices, partyAndPeriodFields()})),
                            panel("frButton", buttons({cmdSaleRegister, cmdCancel}))}),
                    480);

    FillPartyCombo(session, cmbPartyName);
    cmdSaleRegister.checks({validPeriod()});
    cmdSaleRegister.onClick([this] { showRegister(); });
    // VIEW SALE REGISTER SUMMARY opens the window too, and the register has a right of its own.
    const char* registerItem = "mnuViewPrintSaleRegister";
    const char* summaryItem = "mnuViewSaleRegisterSummary";
    offerOptions({{optSaleRegisterAllTitle, registerItem},
                  {optSaleRegister, registerItem},
                  {optSaleRegisterSingleParty, registerItem},
                  {optSaleSummary, summaryItem},
                  {optSaleSummarySingleParty, summaryItem}});
}

// The option decides the source and which conditions apply. The summary for a single party gets
// all three: party, period and title. The register of all titles gets none, so its formula is an
// empty text, and its period reaches the report through the run alone.
void frmSaleRegister::showRegister() {
    const bool byInvoice = optSaleSummary.isChecked() || optSaleSummarySingleParty.isChecked();
    const QString source = byInvoice ? "SaleRegisterSummary" : "SaleRegister";

    QStringList conditions;
    if (optSaleRegisterSingleParty.isChecked() || optSaleSummarySingleParty.isChecked())
        conditions << partyFormula(source);
    if (byInvoice) // the other view takes the period from the parameter row
        conditions << periodFormula(source);
    // The summary has no choice for all titles, so both of its options stay within the current
    // one.
    if (!optSaleRegisterAllTitle.isChecked())
        conditions << report::formula(QString("{%1.TitleName}=?").arg(source), {session.gTitleName});

    // The heading shows the dates as they stand in the boxes, while the selection uses the parsed
    // period.
    showReport({.layout = byInvoice ? crSaleRegisterSummary() : crSaleRegister(),
                .source = source,
                .parameters = {{"QTClientSaleTaxNo", session.gClientSaleTaxNo}},
                .period = period(),
                .formula = conditions.join(" and "),
                .texts = {{"txtDateFrom", mskDateFrom.text()}, {"txtDateTo", mskDateTo.text()}}});
}

// Monthly summary

frmSummary::frmSummary(Session& session) : ChildWindow(session, "frmSummary", "SALE SUMMARY") {
    addFrame("SALE", {"frOuterDetail"})
        .setContent(column({panel("Frame2", fields({{"MONTH:", row({cmbMonth, mskYear})}})),
                            panel("frButton", buttons({cmdSaleSummary, cmdCancel}))}));
    mskYear.setAccessibleName("YEAR");
    // Set once when the window is built, so a year typed later stays when the window is hidden and
    // shown again.
    mskYear.setValue(QDate::currentDate().year());

    cmdSaleSummary.checks({filled(mskYear, "Year is missing, please enter year"), validYear(mskYear)});
    cmdSaleSummary.onClick([this] { showSummary(); });
    cmdCancel.onClick([this] { hide(); });
}

// Relies on the checks of the button for a year that can be used. The list counts from 0 and QDate
// from 1: the fourth month has index 3, which with the year 2024 gives 1 April 2024 as SDate.
void frmSummary::showSummary() {
    const QDate firstDay(static_cast<int>(mskYear.whole()), cmbMonth.currentIndex() + 1, 1);
    cmbMonth.focus();
    runReport(session, {.layout = crSaleSummary(),
                        .source = "SaleSummary",
                        .parameters = {{"QTClientSaleTaxNo", session.gClientSaleTaxNo}, {"SDate", firstDay}},
                        .texts = {{"MonthText", cmbMonth.text() + ' ' + mskYear.text()}},
                        .viewer = Viewer::Shared});
}

} // namespace qorb::sales
