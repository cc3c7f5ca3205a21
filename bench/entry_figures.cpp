/*
 * Builds the figures for data entry: opening windows, one keystroke in a look-up box, and saving
 * or deleting. Building a list runs none of its steps; they are closures that measure() in
 * main.cpp later has called on the Year. What leads up to an action goes into prepare and the
 * action alone into timed, so the shared steps stop just short of the key or click of interest.
 * They rely on the orders and accounts generated in year.cpp.
 */
#include "figure.h"
#include "mainwindow/menu_table.h"

namespace qorb::bench {
namespace {

const QString day = keysOf(Year::lastDay);

/// Some items show a report or a dialog instead, or nothing.
bool opensWindow(const MenuEntry& entry, const MenuEntry* next) {
    // An item that shows no window has to be named here, or windowFigures() would time it as one.
    // mnuPPBalanceSheet, for example, is timed as a report instead, in balanceReports().
    static const QStringList others{"mnuPShowDBCRAccounts",
                                    "mnuChartOfAccountByAccount",
                                    "mnuChartOfAccountByName",
                                    "mnuCashAndBankUptoDate",
                                    "mnuPPBalanceSheet",
                                    "mnuPrintPostDatedCheque",
                                    "mnuViewItemCoding",
                                    "mnuEmployeeList",
                                    "mnuUBackUp",
                                    "mnuAKorvelsSoft"};
    // The entries are a flat list in which a submenu follows its heading at a higher level: with
    // levels 0, 1, 1, 0 the first is a heading and the third is not.
    const bool isMenu = next && next->level > entry.level;
    return !isMenu && entry.caption != std::string_view("-") && !others.contains(entry.name);
}

/// The last of `keys` is timed.
Figure keystroke(const QString& name, const Step& open, const QString& box, const QString& keys) {
    // types() names no box, so the keys rely on the fill just before to have put the cursor there.
    // "1820" is prepared as "182" and times the "0", while a single "k" leaves no key to prepare.
    return {name, unfelt, types(keys.right(1)), inTurn({open, fills({{box, ""}}), types(keys.chopped(1))})};
}

/// Opens the window with the customer of the first order chosen, and then types as much of that order's
/// number, challan and first line as there are `boxes`.
Step beginsOnOrder(const QString& menuItem, const QStringList& boxes = {}) {
    return [=](Year& year) {
        // The row exists at any size main() accepts, since the document with index 1 is then a
        // sale with an order.
        const Row order = *year.db().firstRow("SELECT PartyName, PartyPONo FROM tblPurchaseOrder");
        year.clerk.choose(menuItem);
        year.clerk.fill("cmbPartyName", order["PartyName"].text());
        // One number serves order and challan boxes alike because writeSale() gives a sale's
        // order, challan and invoice the same one.
        for (const QString& box : boxes)
            year.clerk.fill(box, order["PartyPONo"].text());
    };
}

Step addsVoucherLine(const Account& account, const Entries& side = {}) {
    return inTurn(
        {fills({{"cmbPartyName", account.name}, {"txtAmount", "1250"}}), fills(side), clicks("cmdNew")});
}

Step typesCashVoucher() {
    return inTurn(
        {chooses("mnuPCashPaidVoucher"), fills({{"mskDate", day}}), addsVoucherLine(Year::supplier(1))});
}

Step typesInvoice() {
    const Step addsLine = inTurn(
        {fills({{"cmbDescSrNo", "BOX"}, {"txtQuantity", "500"}, {"txtRate", "12"}}), clicks("cmdNew")});
    return inTurn(
        {chooses("mnuEnterInvoice"),
         fills({{"mskDate", day}, {"txtTermOfSale", "CARTONS"}, {"cmbPartyName", Year::customer(1).name}}),
         addsLine, addsLine, addsLine, addsLine});
}

/// The question whether to delete is part of the timing.
Step loadsCashVoucher() {
    // Saves a voucher of its own first, so that the deletion timed afterwards takes that one and
    // not a generated one. The number is therefore looked up after saving: if the next CP number
    // is 51, voucher 50 is loaded.
    return [](Year& year) {
        inTurn({typesCashVoucher(), clicks("cmdModifyVoucher"), chooses("mnuPModifyJournalVoucher")})(year);
        year.clerk.fill("cmbModifyVoucherType", "CP");
        year.clerk.type(QString("\n%1\n%2\n\n").arg(nextVoucherNumber(year.db(), "CP") - 1).arg(day));
    };
}

} // namespace

Figures windowFigures() {
    Figures figures;
    const std::span<const MenuEntry> entries = menuEntries();
    for (const MenuEntry& entry : entries) {
        // The address tells whether this is the last entry and where the next one is, which works
        // only because the loop variable is a reference into the span.
        if (opensWindow(entry, &entry == &entries.back() ? nullptr : &entry + 1))
            figures.push_back({.name = QString("Open a window/") + entry.name,
                               .mark = unfelt,
                               .timed = chooses(entry.name),
                               .repetitions = 3});
    }
    return figures;
}

Figures lookUpFigures() {
    Figures figures;
    for (const char* item : {"mnuPCashPaidVoucher", "mnuPModifyPartyInfo", "mnuPOpeningBalance",
                             "mnuPPLedgerOfAccount", "mnuEnterPurchaseOrder", "mnuEnterDeliveryChallan",
                             "mnuEnterJobCard", "mnuEnterInvoice", "mnuSEnterStock"})
        figures.push_back(
            keystroke(QString("Keystroke in a party box/") + item, chooses(item), "cmbPartyName", "k"));

    const Step order = beginsOnOrder("mnuEnterPurchaseOrder");
    const Step challan = beginsOnOrder("mnuEnterDeliveryChallan");
    const Step invoice = beginsOnOrder("mnuEnterInvoice");
    const Step invoiceOfChallan = beginsOnOrder("mnuEnterInvoice", {"cmbPartyPONo", "cmbChallanNo"});
    const QString other = "Other look-ups/";
    // Three figures are spelt out because keystroke() would first empty a box, while their Enter
    // or click acts on what beginsOnOrder() has filled in.
    figures.insert(
        figures.end(),
        {
            keystroke(other + "last code", chooses("mnuPPartyInfo"), "mskPartyCode", "1820"),
            keystroke(other + "party by words", invoice, "cmbPartyName", "pack 1\x1b"),
            keystroke(other + "order by its number", chooses("mnuModifyPurchaseOrder"), "txtPONo", "2\n"),
            keystroke(other + "order by the party's number", order, "txtPartyPONo", "2\n"),
            keystroke(other + "order description", order, "cmbDesc", "p"),
            keystroke(other + "challan by its number", challan, "txtDeliveryChallanNo", "2\n"),
            {other + "lines of an order", unfelt, types("\n"),
             beginsOnOrder("mnuEnterDeliveryChallan", {"cmbPartyPONo"})},
            {other + "lines of a challan", unfelt, types("\n"), invoiceOfChallan},
            keystroke(other + "rate and quantity", invoiceOfChallan, "cmbDescSrNo", "1"),
            keystroke(other + "description code", invoice, "txtTermOfSale", "l\n"),
            {other + "invoiced descriptions", unfelt, clicks("chkInvoiceDesc"), invoice},
        });
    return figures;
}

Figures saveFigures() {
    // The boxes for codes are filled without dashes: supplier 1 has the code 14-20-002, which is
    // typed as 1420002.
    const Step typesBillLine = inTurn(
        {chooses("mnuSEnterStock"), fills({{"txtBillNo", "B-1"},
                                           {"mskDate", day},
                                           {"mskPartyCode", Year::supplier(1).code.remove('-')},
                                           {"txtQuantity", "10"},
                                           {"txtUnitRate", "250"},
                                           {"mskPurchaseCode", Year::purchaseAccount().code.remove('-')}})});
    const Step typesOrderLine = inTurn(
        {beginsOnOrder("mnuEnterPurchaseOrder", {"txtPartyPONo"}),
         fills({{"mskDate", day}, {"cmbDesc", "BOX"}, {"txtQuantity", "500"}, {"txtUnitPrice", "12"}})});
    const Step typesChallanLine =
        inTurn({beginsOnOrder("mnuEnterDeliveryChallan", {"cmbPartyPONo"}),
                fills({{"mskDate", day}, {"cmbDesc", "BOX"}, {"txtQuantity", "500"}})});
    // prepare runs again for each repetition because the windows are closed in between. What is
    // saved stays in the database, where later figures find it.
    return {
        {"Save a cash voucher", unfelt, clicks("cmdModifyVoucher"), typesCashVoucher()},
        {"Delete a voucher", {}, clicks("cmdDeleteVoucher"), loadsCashVoucher()},
        {"Save an invoice", unfelt, clicks("cmdModifyInvoice"), typesInvoice()},
        {"Save a bill line", unfelt, clicks("cmdSave"), typesBillLine},
        {"Save an order or challan line/order", {}, clicks("cmdSave"), typesOrderLine},
        {"Save an order or challan line/challan", {}, clicks("cmdSave"), typesChallanLine},
    };
}

} // namespace qorb::bench
