/*
 * Asks for a kind, a brand and a period, and prints the store's stock for them through
 * crStockReport(). The base class supplies the report panel, the checks on it and the run itself,
 * and each window adds its own row of buttons and decides when the checks run. One window has just
 * that panel; the other holds a second panel for employees' stock and shows one of the two at a
 * time.
 */
#include "stock/stock_report_window.h"

#include "stock/stock_layouts.h"

namespace qorb::stock {
namespace {

// Both panels of the search window use this width, so switching between them does not change it.
constexpr int frameWidth = 440;

} // namespace

StockReportForm::StockReportForm(Session& session, const QString& name, const QString& caption)
    : PeriodWindow(session, name, caption) {
    // The brands on offer depend on the kind, so another kind needs the list filled again.
    m_viewKinds.onChosen([this] { m_brands.FillBrandCombo(); });
    cmdViewCancel.onClick([this] { hide(); });
}

Frame& StockReportForm::addReportFrame(const QString& title, const Item& buttonRow) {
    Frame& frame = addFrame(title, {"frOuterViewStock"});
    frame.setContent(column({m_viewKinds.arranged("Frame3", 1),
                             panel("Frame4", fields({{"BRAND NAME :", cmbBrandName},
                                                     {lblType, cmbType},
                                                     {"DATE FROM :", mskDateFrom},
                                                     {"DATE TO :", mskDateTo}})),
                             buttonRow}),
                     frameWidth);
    return frame;
}

// The type is checked in the print window too, where its box is hidden: there it turns away a
// brand that has nothing to print.
std::vector<Check> StockReportForm::reportChecks() {
    return {filled(cmbBrandName, "Brand name is missing,please select brand name"),
            // A brand has no type when it has no batch of this kind.
            require([this] { return !cmbType.isEmpty(); },
                    "Type/colour is missing, please select type/colour", cmbBrandName),
            validPeriod()};
}

// Run reportChecks() first, as nothing is checked here. The formula narrows by brand and days
// only, with both end days included; the kind gives the caption, which also follows the brand in
// the title.
void StockReportForm::ViewStockReport() {
    const Consumable chosen = m_brands.chosen();
    const Period days = period();
    const QString caption = reportCaptionOf(chosen.kind);
    cmbBrandName.focus();
    runReport(session,
              {.layout = crStockReport(),
               .source = "Stock",
               .caption = caption,
               .period = days,
               .writesPeriod = false,
               .formula = report::formula("{Stock.BrandName}=? and {Stock.VDate} >= ? and {Stock.VDate} <= ?",
                                          {chosen.brand, days.from, days.to}),
               .texts = {{"TitleText", chosen.brand + ' ' + caption}}});
}

// frmStockPrint

frmStockPrint::frmStockPrint(Session& session) : StockReportForm(session, "frmStockPrint", "PRINT STOCK") {
    addReportFrame("PRINT STOCK", panel("frViewButton", buttons({cmdSearch, cmdViewCancel})));
    lblType.hide(); // the report covers every type
    cmbType.hide();
    // The search window fills its brands at each openOnStoreStock() instead.
    m_brands.FillBrandCombo();

    cmdSearch.checks(reportChecks());
    cmdSearch.onClick([this] { ViewStockReport(); });
}

// frmStockSearch

frmStockSearch::frmStockSearch(Session& session)
    : StockReportForm(session, "frmStockSearch", "VIEW STOCK"),
      frOuterViewStock(addReportFrame("VIEW STOCK", m_viewActions.arranged("frViewButton", cmdViewCancel))),
      frOuterStock(addEmployeeFrame()) {
    // The class declares its two frame references last, so the boxes and buttons that the frames
    // arrange are constructed before them. Keep that order when adding a control.
    setMinimizedCaption("STOCK SEARCH");
    showOnly(frOuterStock);

    // Written with this->, because the bare name would mean the constructor's parameter, which the
    // lambda does not capture.
    onActivate([this] { FillPartyCombo(this->session, m_employee.cmbPartyName); });
    m_viewActions.onClick([this] {
        if (allPass(reportChecks()))
            ViewStockReport();
    });
    cmdCancel.onClick([this] { hide(); });
}

// The employee panel has date boxes of its own, since the inherited ones already sit in the
// store's panel.
Frame& frmStockSearch::addEmployeeFrame() {
    Frame& frame = addFrame("EMPLOYEE STOCK", {"frOuterStock", "frStock", "lblStock"});
    frame.setContent(column({m_kinds.arranged("frChk", 1),
                             panel("Frame6", fields({{"EMPLOYEE NAME :", m_employee.cmbPartyName},
                                                     {"EMPLOYEE CODE :", m_employee.cmbPartyCode},
                                                     {"DATE FROM :", mskDateFromEmployee},
                                                     {"DATE TO :", mskDateToEmployee}})),
                             m_actions.arranged("frButton", cmdCancel)}),
                     frameWidth);
    return frame;
}

// The account list is filled and the panel chosen before the window opens, whichever panel was
// shown last.
void frmStockSearch::openOnEmployeeStock() {
    m_employee.listAllAccounts(db());
    showOnly(frOuterStock);
    open();
}

void frmStockSearch::openOnStoreStock() {
    m_brands.FillBrandCombo();
    showOnly(frOuterViewStock);
    open();
}

} // namespace qorb::stock
