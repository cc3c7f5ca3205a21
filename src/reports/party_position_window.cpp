/*
 * Offers three reports behind one print button and lets the option chosen at the moment of the
 * click decide which one position() builds. Only the report between two dates reads the date and
 * code boxes. The two balance reports bring fixed code ranges, so the boxes are disabled and their
 * checks skipped.
 */
#include "reports/party_position_window.h"

#include "reports/account_reports.h"
#include "reports/balance_layouts.h"

namespace qorb::reports {

frmPartyPosition::frmPartyPosition(Session& session)
    : StatementWindow(session, "frmPartyPosition", "PARTY POSITION") {
    addFrame("PARTY POSITION")
        .setContent(column({
            options({optBetweenTwoDates, optCustomers, optPurchaser}),
            fields({{"DATE FROM:", mskDateFrom},
                    {"DATE TO:", mskDateTo},
                    {"CODE FROM:", mskCodeFrom},
                    {"CODE TO:", mskCodeTo}},
                   2),
            buttons({cmdPrint, cmdCancel}),
        }));
    enableWith(optBetweenTwoDates, {&mskDateFrom, &mskDateTo, &mskCodeFrom, &mskCodeTo});
    mskCodeFrom.setText("14-00-000");
    mskCodeTo.setText("18-99-999");

    // A code is demanded only while its box is enabled; otherwise a half-filled box would block
    // the customers and purchaser reports, which do not read it.
    const auto wholeCode = [this](CodeBox& box) {
        return when([&box] { return box.isEnabled(); },
                    complete(box, "Party Code is missing, Enter proper party code"));
    };
    cmdPrint.checks({soundPeriod(), wholeCode(mskCodeFrom), wholeCode(mskCodeTo)});
    cmdPrint.onClick([this] { showReport(position()); });
}

ReportRun frmPartyPosition::position() const {
    if (optCustomers.isChecked())
        return balancesUptoDate(db(), "CUSTOMERS POSITION", {"17-10-000", "18-99-999"});
    if (optPurchaser.isChecked())
        return balancesUptoDate(db(), "PURCHASER POSITION", {"14-10-000", "14-99-999"});

    // The same two codes go into the row filter and into the report's texts, so the page names the
    // range it was filtered by.
    const CodeRange codes{mskCodeFrom.text(), mskCodeTo.text()};
    return byAccounts(db(), {.layout = crPartyPosition(),
                             .source = "PartyPosition",
                             .caption = "PARTY POSITION",
                             .period = period(),
                             .formula = inCodeRange("PartyPosition", codes),
                             .texts = {{"CodeFromText", codes.lowest}, {"CodeToText", codes.highest}}});
}

} // namespace qorb::reports
