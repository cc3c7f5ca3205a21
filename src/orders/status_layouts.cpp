#include "orders/status_layouts.h"

#include "core/report_run.h"

#include <set>

namespace qorb::orders {

using namespace report;

namespace {

/// The view repeats an order line for each of its deliveries. Equal lines of an order are told apart by
/// their own number.
constexpr auto orderLine = "{PartyName}|{PartyPONo}|{PODate}|{PODesc}|{JobNo}|{POQuantity}|{POSrNo}";

/// A challan has a row for each order that it delivers.
QString challanCount(const Scope& title) {
    std::set<qint64> numbers;
    for (const Row& row : title.rows)
        numbers.insert(row["DC"].whole());
    return QString("CHALLANS OF %1: %2").arg(title["TitleName"].text(), QString::number(numbers.size()));
}

} // namespace

Layout crPoDcStatusReport() {
    const Text itemTotal = "TOTAL OF {PODesc}";
    const auto totalOfSeveral = [itemTotal](const Scope& line) {
        return line.rows.size() > 1 ? itemTotal(line) : QString();
    };
    return {
        .name = "crPoDcStatusReport",
        .title = "PURCHASE ORDER STATUS REPORT",
        .subtitle = "[PartyText]\n[RangeText]\n[TitleText]",
        // Across, for three codes and three figures of the largest beside the description.
        .orientation = Orientation::Landscape,
        // An order's equal lines as they were entered, which is the order in which their deliveries fill
        // them.
        .order = {"PartyName", "PODate", "PartyPONo", "PODesc", "POSrNo", "DCDate", "DeliveryChallanNo",
                  "DemandNo", "DCQuantity"},
        .columns =
            {text("DESCRIPTION", "PODesc"),
             // A code has no blanks to wrap at: its column holds the twenty characters that its box takes, as
             // wide as twenty digits.
             text("INDENT #", "JobNo", 35),
             // The fifteen digits that a quantity box takes, and the total of a hundred such deliveries.
             quantity("ORDERED", "POQuantity", 30).onceFor(orderLine).totalled("POQuantity"),
             text("CHALLAN #", "DeliveryChallanNo", 19).centred(), date("DATE", "DCDate"),
             text("DEMAND #", "DemandNo", 35), text("G.E. #", "GateEntryNo", 35),
             quantity("DELIVERED", "DCQuantity", 34).totalled(wholeSumOf("DCQuantity"))},
        .groups = {{.key = "{PartyPONo}|{PODate}", .heading = "P.O. # {PartyPONo} of {PODate:date}"},
                   {.key = orderLine, .total = totalOfSeveral}},
        // Different items in different units have no sum.
        .total = {},
    };
}

Layout crPoDcStatus() {
    Layout layout = crPoDcStatusReport();
    layout.name = "crPoDcStatus";
    layout.groups.insert(layout.groups.begin(), Group{.key = "{PartyName}", .heading = "{PartyName}"});
    return layout;
}

Layout crDcInvStatusReport() {
    return {
        .name = "crDcInvStatusReport",
        .title = "DELIVERY / INVOICE STATUS REPORT",
        .subtitle = periodSubtitle + "\n[TitleText]",
        .orientation = Orientation::Landscape,
        // A challan's lines as they were entered, as the view has them.
        .order = {"DeliveryChallanNo", "DCDate", "DCSrNo", "InvoiceNo", "InvQuantity"},
        .columns = {text("CHALLAN #", "DeliveryChallanNo", 20).centred(), date("DATE", "DCDate"),
                    text("PARTY NAME", "PartyName"), text("P.O. #", "PONo", 38),
                    text("DESCRIPTION", "DcDesc"),
                    // The fifteen digits that a quantity box takes. A challan line billed by several invoice
                    // lines has a row for each, but was delivered once.
                    quantity("DELIVERED", "DCQuantity", 30).onceFor("{DCSrNo}"),
                    text("INVOICE #", "InvoiceNo", 20).centred(), date("INV. DATE", "InvDate"),
                    quantity("INVOICED", "InvQuantity", 30)},
    };
}

Layout crDeliveryChallanSummary() {
    return {
        .name = "crDeliveryChallanSummary",
        .title = "DELIVERY CHALLAN SUMMARY",
        .subtitle = periodSubtitle,
        .order = {"TitleName", "VDate", "DC", "PONo"},
        .columns = {date("DATE", "VDate"), text("CHALLAN #", "DC", 22).centred(),
                    text("PARTY CODE", "PartyCode", 22), text("PARTY NAME", "PartyName"),
                    text("P.O. #", "PONo", 38)},
        .groups = {{"{TitleName}", "{TitleName}", challanCount}},
    };
}

TextObjects tradingTitleText(const QString& title) {
    return {{"TitleText", title.isEmpty() ? "No trading title has been chosen yet, so nothing is listed"
                                          : "Trading title: " + title}};
}

} // namespace qorb::orders
