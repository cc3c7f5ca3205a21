#include "stock/stock_layouts.h"

#include "core/report_run.h"
#include "stock/purchase_book.h"

#include <algorithm>

namespace qorb::stock {

using namespace report;

namespace {

/// A figure that a bill has as a whole, and so only in the total lines. Its lines merely repeat the header.
Column billFigure(const QString& caption, const std::function<Amount(const BillTotals&)>& figure) {
    return money(caption, {}, 29.5).totalled([figure](const Scope& scope) {
        Amount sum;
        for (auto first = scope.rows.begin(); first != scope.rows.end();) {
            const qint64 voucherNo = (*first)["VoucherNo"].whole();
            const auto end = std::find_if(first, scope.rows.end(), [&](const Row& line) {
                return line["VoucherNo"].whole() != voucherNo;
            });
            sum += figure(billTotals({first, end}));
            first = end;
        }
        return sum;
    });
}

} // namespace

Layout crPurchaseRegister() {
    return {
        .name = "crPurchaseRegister",
        .title = "PURCHASE REGISTER",
        .subtitle = periodSubtitle,
        .orientation = Orientation::Landscape,
        .order = {"VDate", "VoucherNo", "RecordNo"},
        // A quantity of the fifteen digits that its box takes, a rate of eleven and four decimals (a line's
        // amount is within the ledger), and totals of a year of the largest bills, one each working day.
        .columns = {text("DESCRIPTION", "ItemDesc"), text("SIZE / WEIGHT", "Weight", 24),
                    quantity("QTY", "Quantity", 27), text("UNIT", "UnitType", 20),
                    rate("RATE", "UnitRate", 27), money("AMOUNT", "Amount", 29.5).totalled(),
                    billFigure("SALE TAX", &BillTotals::tax), billFigure("FREIGHT", &BillTotals::freight),
                    billFigure("NET AMOUNT", &BillTotals::net)},
        // Eight columns of such figures beside the description.
        .typeSize = 26,
        .groups = {{.key = "{VoucherNo}",
                    .heading =
                        "{VDate:date}   PS-{VoucherNo}   BILL # {BillNo}   {PartyName}   ({PurchaseName})",
                    .total = "BILL TOTAL"}},
        .total = "GRAND TOTAL",
    };
}

Layout crItemCoding() {
    return {
        .name = "crItemCoding",
        .title = "ITEM CODING",
        .order = {"ItemCode", "SrNo"},
        .columns = {serial(), text("ITEM CODE", "ItemCode", 24), text("ITEM NAME", "ItemName"),
                    // The fifteen digits that the rate boxes take.
                    text("UNIT TYPE", "UnitType", 22), rate("COST RATE", "CostRate", 34),
                    rate("SALE RATE", "SaleRate", 34)},
    };
}

Layout crStockReport() {
    // The view adds up the unit prices of one day's batches, which is no price, so none is printed.
    const auto inHand = [](const Scope& day) { return day["Units"].whole() - day["Issue"].whole(); };
    return {
        .name = "crStockReport",
        .title = "[TitleText]",
        .subtitle = periodSubtitle,
        .order = {"Type", "VDate"},
        // A count of units takes the fifteen digits of its box, and a total a hundred such batches: more
        // digits than an amount has.
        .columns = {date("DATE", "VDate", 0), quantity("UNITS", "Units", 36).totalled(wholeSumOf("Units")),
                    quantity("ISSUED", "Issue", 36).totalled(wholeSumOf("Issue")),
                    quantity("IN HAND", inHand, 36).totalled(wholeSumOf(inHand))},
        .groups = {{.key = "{Type}", .heading = "TYPE/COLOUR: {Type}", .total = "TOTAL {Type}"}},
        .total = "GRAND TOTAL",
    };
}

} // namespace qorb::stock
