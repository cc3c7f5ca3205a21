#include "orders/order_layouts.h"

namespace qorb::orders {

using namespace report;

Layout crPurchaseOrderWithoutRate() {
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
                    text("DEMAND #", "DemandNo", 22), quantity("QUANTITY", "Quantity"),
                    text("UNIT", "Type", 15)},
        .ruledTable = true,
        .foot = {signatures({"PREPARED BY", "CHECKED BY", "APPROVED BY"})},
    };
}

Layout crPurchaseOrder() {
    const auto amount = [](const Scope& line) {
        return line["Quantity"].number() * line["UnitPrice"].number();
    };
    Layout layout = crPurchaseOrderWithoutRate();
    layout.name = "crPurchaseOrder";
    layout.columns.push_back(rate("RATE", "UnitPrice", 18));
    // The total of a hundred lines of the largest amount that the ledger holds.
    layout.columns.push_back(money("AMOUNT", amount, 31).totalled());
    return layout;
}

} // namespace qorb::orders
