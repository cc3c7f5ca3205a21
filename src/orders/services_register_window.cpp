/*
 * Asks for a period and shows the register of the other-services vouchers dated within it.
 */
#include "orders/services_register_window.h"

#include "orders/services_layouts.h"

namespace qorb::orders {

frmPrintOtherServices::frmPrintOtherServices(Session& session)
    : PeriodWindow(session, "frmPrintOtherServices", "VIEW / PRINT OTHER SERVICES") {
    addFrame("OTHER SERVICES")
        .setContent(column(
            {panel("Frame3", periodFields()), panel("frButton", buttons({cmdOtherServices, cmdCancel}))}));

    // The period is checked before the click handler runs, so showRegister() can rely on it.
    cmdOtherServices.checks({validPeriod()});
    cmdOtherServices.onClick([this] { showRegister(); });
    cmdCancel.onClick([this] { hide(); });
}

void frmPrintOtherServices::showRegister() {
    // Read once, so the period handed to the report and the one in the formula agree. Both end
    // days are included.
    const Period days = period();
    showReport(
        {.layout = crOtherServicesRegister(),
         .source = "OtherServices",
         .caption = "OTHER SERVICES REGISTER",
         .period = days,
         .writesPeriod = false,
         .formula = report::formula("{OtherServices.ServiceDate} >= ? and {OtherServices.ServiceDate} <= ?",
                                    {days.from, days.to})});
}

} // namespace qorb::orders
