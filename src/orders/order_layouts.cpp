#include "orders/order_layouts.h"

namespace qorb::orders {

using namespace report;

namespace {

/// The quantity holds the fifteen digits that its box takes.
Layout order(double quantityWidth) {
    return {
        .name = "crPurchaseOrderWithoutRate",
        .title = "PURCHASE ORDER",
        .subtitle = "P.O. # [PONoText]", // on every page, unlike the head
        .order = {"PONo", "RecordNo"},
        // Nothing keeps a line for another customer from being saved under this number.
        .head = {{boxed("CUSTOMER",
                        {{{}, distinctOf("PartyName"), Weight::Bold},
                         {{}, "{PartyAddress}"},
                         {"Phone", "{PartyPhone}"}},
                        3),
                  boxed("ORDER",
                        {{"P.O. #", "[PONoText]", Weight::Bold},
                         {"Date", "[PODateText]"},
                         {"Party P.O. #", distinctOf("PartyPONo")}},
                        2)}},
        .columns = {serial(), text("DESCRIPTION", "Description"), text("INDENT #", "JobNo", 22),
                    text("DEMAND #", "DemandNo", 22), quantity("QUANTITY", "Quantity", quantityWidth),
                    text("UNIT", "Type", 15)},
        .ruledTable = true,
        .foot = {signatures({"PREPARED BY", "CHECKED BY", "APPROVED BY"})},
    };
}

} // namespace

Layout crPurchaseOrderWithoutRate() {
    return order(30);
}

Layout crPurchaseOrder() {
    const auto amount = [](const Scope& line) {
        return line["Quantity"].number() * line["UnitPrice"].number();
    };
    Layout layout = order(27);
    layout.name = "crPurchaseOrder";
    // A line's amount is within the ledger's eleven digits, so its rate at a quantity of one is too; both may
    // have four decimals.
    layout.columns.push_back(rate("RATE", "UnitPrice", 27));
    // The total of a hundred such lines.
    layout.columns.push_back(money("AMOUNT", amount, 31).totalled());
    // Three wide figures beside the description.
    layout.typeSize = 26;
    return layout;
}

} // namespace qorb::orders
