/*
 * Describes the other-services register as a report layout: sorted by date, grouped by month, with
 * totals for the three money columns.
 */
#include "orders/services_layouts.h"

#include "core/report_run.h"

namespace qorb::orders {

using namespace report;

Layout crOtherServicesRegister() {
    // Serves as both key and heading of the group. The year is part of it, so March of two years
    // makes two groups, and sorting by ServiceDate first keeps a month's vouchers together.
    const auto month = [](const Scope& voucher) {
        return voucher["ServiceDate"].date().toString("MMMM yyyy").toUpper();
    };
    // Worked out for each voucher: 1000 receivable and 850 payable give 150, and a dearer supplier
    // gives a negative margin.
    const auto margin = [](const Scope& voucher) {
        return voucher["ServiceAmount"].amount() - voucher["SupplierAmount"].amount();
    };
    return {
        .name = "crOtherServicesRegister",
        .title = "OTHER SERVICES REGISTER",
        .subtitle = periodSubtitle,
        .orientation = Orientation::Landscape,
        .order = {"ServiceDate", "VoucherType", "VoucherNo"},
        .columns = {date("DATE", "ServiceDate"), text("VOUCHER", Text("{VoucherType} {VoucherNo}"), 19),
                    text("INVOICE #", "InvoiceNo", 19), text("CUSTOMER", "PartyName"),
                    text("SERVICE", "Service"), text("SUPPLIER", "SupplierName"),
                    // A year of vouchers of the largest amounts that the ledger holds, one each working day.
                    money("RECEIVABLE", "ServiceAmount", 33.5).totalled(),
                    money("PAYABLE", "SupplierAmount", 33.5).totalled(),
                    money("MARGIN", margin, 33.5).totalled()},
        .groups = {{month, month, [month](const Scope& vouchers) { return "TOTAL " + month(vouchers); }}},
    };
}

} // namespace qorb::orders
