#include "orders/order_layouts.h"

namespace qorb::orders {

using namespace report;

namespace {

/// A code has no blanks to wrap at: its column holds the twenty characters that its box takes, as wide as
/// twenty digits. The quantity holds the fifteen digits that its box takes.
Layout order(std::vector<Column> codes, double quantityWidth) {
    std::vector<Column> columns{serial(), text("DESCRIPTION", "Description")};
    columns.insert(columns.end(), codes.begin(), codes.end());
    columns.insert(columns.end(),
                   {quantity("QUANTITY", "Quantity", quantityWidth), text("UNIT", "Type", 15)});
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
        .columns = std::move(columns),
        .ruledTable = true,
        .foot = {signatures({"PREPARED BY", "CHECKED BY", "APPROVED BY"})},
    };
}

} // namespace

Layout crPurchaseOrderWithoutRate() {
    return order({text("INDENT #", "JobNo", 35), text("DEMAND #", "DemandNo", 35)}, 30);
}

Layout crPurchaseOrder() {
    const auto amount = [](const Scope& line) {
        return line["Quantity"].number() * line["UnitPrice"].number();
    };
    // Beside three wide figures the two codes share a column, one above the other, to leave the description
    // its room.
    const auto indentAndDemand = [](const Scope& line) {
        const QString indent = line["JobNo"].text();
        const QString demand = line["DemandNo"].text();
        return indent.isEmpty() && demand.isEmpty() ? QString() : indent + '\n' + demand;
    };
    Layout layout = order({text("INDENT # / DEMAND #", indentAndDemand, 31.5)}, 27);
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
