#include "stock/stock_layouts.h"

#include "core/report_run.h"
#include "stock/purchase_book.h"

#include <algorithm>

namespace qorb::stock {

using namespace report;

namespace {

/// A figure that a bill has as a whole, and so only in the total lines. Its lines merely repeat the header.
Column billFigure(const QString& caption, const std::function<Amount(const BillTotals&)>& figure) {
    return money(caption, {}).totalled([figure](const Scope& scope) {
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
        .columns = {text("DESCRIPTION", "ItemDesc"), text("SIZE / WEIGHT", "Weight", 26),
                    quantity("QTY", "Quantity"), text("UNIT", "UnitType", 22), rate("RATE", "UnitRate"),
                    money("AMOUNT", "Amount").totalled(), billFigure("SALE TAX", &BillTotals::tax),
                    billFigure("FREIGHT", &BillTotals::freight), billFigure("NET AMOUNT", &BillTotals::net)},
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
                    text("UNIT TYPE", "UnitType", 22), rate("COST RATE", "CostRate", 27),
                    rate("SALE RATE", "SaleRate", 27)},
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
        .columns = {date("DATE", "VDate", 0), quantity("UNITS", "Units", 36).totalled(),
                    quantity("ISSUED", "Issue", 36).totalled(), quantity("IN HAND", inHand, 36).totalled()},
        .groups = {{.key = "{Type}", .heading = "TYPE/COLOUR: {Type}", .total = "TOTAL {Type}"}},
        .total = "GRAND TOTAL",
    };
}

} // namespace qorb::stock
