/*
 * Asks for a customer and either a period or a range of the customer's order numbers, then prints
 * the status report for that choice. The constructor ties the name box to the code box and
 * attaches the checks to the Search button, whose click leads to search(). The option buttons
 * decide twice: which checks apply, and which range search() adds to the report's formula.
 */
#include "orders/order_status_window.h"

#include "orders/status_layouts.h"

namespace qorb::orders {

frmPartyPO::frmPartyPO(Session& session) : PeriodWindow(session, "frmPartyPO", "SEARCH PARTY PO") {
    txtPOFrom.setWidthInCharacters(20);
    txtPOTo.setWidthInCharacters(20);
    addFrame("SEARCH PARTY PO", {"frOuterParty", "frPartyBalance", "lblPartyBalance"})
        .setContent(column({options({optSearchByDate, optSearchByPO}, 2),
                            fields({{"PARTY NAME:", cmbPartyName, 2},
                                    {"PARTY CODE:", mskPartyCode, 2},
                                    {"DATE FROM:", mskDateFrom},
                                    {"DATE TO:", mskDateTo},
                                    {"P.O. # FROM:", txtPOFrom},
                                    {"P.O. # TO:", txtPOTo}},
                                   2),
                            buttons({cmdSearch, cmdCancel})}));

    keepInStep(session, cmbPartyName, mskPartyCode, UnknownCode::ClearsNameWhenLeft);
    // The names are read again at each activation, so accounts added in the meantime can be
    // chosen.
    onActivate([this] {
        cmbPartyName.setItems(postableAccountNames(db()));
        mskPartyCode.clear();
    });

    // These are functions and not values, so the checks go by the option that is chosen at the
    // time of the search, not at construction.
    const auto byDate = [this] { return optSearchByDate.isChecked(); };
    const auto byNumber = [this] { return optSearchByPO.isChecked(); };
    const QString numberMissing = "P.O # can not empty, please enter P.O #.";
    cmdSearch.checks({knownParty(cmbPartyName), when(byDate, validPeriod()),
                      when(byNumber, filled(txtPOFrom, numberMissing)),
                      when(byNumber, filled(txtPOTo, numberMissing))});
    cmdSearch.onClick([this] { search(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmPartyPO::search() {
    // The formula begins with the customer and the title and ends in "and ", so it is complete
    // only after one of the two branches below has added its range.
    ReportRun run{.layout = crPoDcStatusReport(),
                  .source = "PoDcStatus",
                  .caption = "PURCHASE ORDER STATUS REPORT",
                  .writesPeriod = false,
                  .formula = report::formula("{PoDcStatus.PartyName} = ? and {PoDcStatus.TitleName} = ? and ",
                                             {cmbPartyName.text(), session.gTitleName}),
                  .texts = tradingTitleText(session.gTitleName)};
    run.texts["PartyText"] = cmbPartyName.text();
    if (optSearchByDate.isChecked()) {
        // Both days belong to the period. The search by number leaves run.period unset.
        run.period = period();
        run.formula += report::formula("{PoDcStatus.PODate} >= ? and {PoDcStatus.PODate} <= ?",
                                       {run.period->from, run.period->to});
        run.texts["RangeText"] = "Orders from " + mskDateFrom.text() + " to " + mskDateTo.text();
    } else {
        // The numbers are compared as text: "10" to "20" takes in "100" but leaves out "9".
        run.formula += report::formula("{PoDcStatus.PartyPONo} >= ? and {PoDcStatus.PartyPONo} <= ?",
                                       {txtPOFrom.text(), txtPOTo.text()});
        run.texts["RangeText"] = "P.O. # " + txtPOFrom.text() + " to " + txtPOTo.text();
    }
    cmbPartyName.focus();
    runReport(session, run);
}

} // namespace qorb::orders
