/*
 * Asks for a period and, once its dates pass the check, opens the purchase register report
 * filtered to that period.
 */
#include "stock/purchase_register_window.h"

#include "stock/stock_layouts.h"

namespace qorb::stock {

frmPurchaseRegister::frmPurchaseRegister(Session& session)
    : PeriodWindow(session, "frmPurchaseRegister", "PURCHASE REGISTER") {
    addFrame("PURCHASE REGISTER")
        .setContent(column({periodFields(), panel("frButton", buttons({cmdPrint, cmdCancel}))}));

    cmdPrint.checks({validPeriod()});
    cmdPrint.onClick([this] { showRegister(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmPurchaseRegister::showRegister() {
    // Taken once, so the report's period and its filter cannot differ. Both bounds are inclusive,
    // so bills dated on the first or last day are listed.
    const Period days = period();
    showReport({.layout = crPurchaseRegister(),
                .source = "PurchaseRegister",
                .caption = "PURCHASE REGISTER",
                .period = days,
                .writesPeriod = false,
                .formula = report::formula("{PurchaseRegister.VDate} >= ? and {PurchaseRegister.VDate} <= ?",
                                           {days.from, days.to})});
}

} // namespace qorb::stock
