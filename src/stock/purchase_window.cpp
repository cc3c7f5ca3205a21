/*
 * Runs the entry window for a purchase bill: the header boxes stay filled while lines are saved,
 * picked, modified or deleted one at a time. A write gathers the boxes into a Bill, and a BillLine
 * unless it deletes, and passes them to the purchase book with m_held; on success turnToNextLine
 * renews the record number, grid and totals. Picking a line fills the boxes and takes a new held
 * copy of its voucher. A write that fails sets m_loadFromNumberBox, and the next time the number
 * box is left the stored bill is loaded again with a new copy.
 */
#include "stock/purchase_window.h"

namespace qorb::stock {

frmStock::frmStock(Session& session)
    : VoucherForm(session, "frmStock", "PURCHASE STOCK",
                  {{"RecordNo", "REC #", 0},
                   {"Weight", "WEIGHT", 1450},
                   {"ItemDesc", "DESC", 3350},
                   {"Quantity", "QTY", 1100, Format::Quantity, Qt::AlignHCenter},
                   {"UnitRate", "RATE", 1300, Format::Rate, Qt::AlignHCenter}}) {
    layOut();
    followTheBoxes();
    NextPurchaseNo();
    NextRecordNo();

    onActivate([this] { fillLists(); });
    dg.onPick([this](const Row& line) { pick(line["SrNo"].whole()); });
    wire(ValidatePurchaseLine(), {[this] { save(); }, [this] { modify(); }, [this] { remove(); }});
    cmdNewVoucher.onClick([this] { newVoucher(); });
    cmdPrint.setEnabled(false); // the supplier's own bill is the paper; the register lists them
}

void frmStock::layOut() {
    arrange({{"BILL #:", txtBillNo},
             {"VOUCHER #:", txtVoucherNo},
             {"RECORD #:", txtRecordNo},
             {"DATE:", mskDate},
             {"PARTY NAME:", cmbPartyName},
             {"PARTY CODE:", mskPartyCode},
             {"DESCRIPTION:", txtItemDesc},
             {"SIZE / WEIGHT:", txtWeight},
             {"QUANTITY/UNIT:", row({txtQuantity, txtUnitType})},
             {"RATE:", row({txtUnitRate, txtAmount})},
             {"SALE TAX %:", row({txtSaleTax, txtSaleTaxAmount})},
             {"FREIGHT:", txtFreight},
             {"TOTAL:", row({txtTotal, txtNetAmount})},
             {"PURCHASE A/C:", cmbPurchaseName},
             {"PURCHASE CODE:", mskPurchaseCode},
             {"CARE OF:", cmbCareOf}},
            {cmdAddItem, cmdPrint, cmdAddParty, cmdNewVoucher});
    setTabOrder({&txtBillNo,    &txtVoucherNo, &txtRecordNo,     &mskDate,          &cmbPartyName,
                 &mskPartyCode, &txtItemDesc,  &txtWeight,       &txtQuantity,      &txtUnitType,
                 &txtUnitRate,  &txtAmount,    &txtSaleTax,      &txtSaleTaxAmount, &txtFreight,
                 &txtTotal,     &txtNetAmount, &cmbPurchaseName, &mskPurchaseCode,  &cmbCareOf,
                 &cmdSave,      &cmdModify,    &cmdDelete,       &cmdAddItem,       &cmdAddParty,
                 &cmdNewVoucher});

    txtBillNo.setFixedWidth(mskDate.width());
    txtUnitType.setWidthInCharacters(15);
    txtAmount.setAccessibleName("AMOUNT");
    txtSaleTaxAmount.setAccessibleName("SALE TAX AMOUNT");
    txtNetAmount.setAccessibleName("NET AMOUNT");
    for (TextBox* figure : {&txtQuantity, &txtUnitRate, &txtAmount, &txtSaleTax, &txtSaleTaxAmount,
                            &txtFreight, &txtTotal, &txtNetAmount}) {
        figure->setText("0");
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figure->setWidthInCharacters(15);
    }
    // Locked because they are worked out from other boxes. The amount shown is not what gets
    // saved: recordOf works it out again from quantity and rate.
    for (TextBox* computed : {&txtAmount, &txtSaleTaxAmount, &txtTotal, &txtNetAmount}) {
        computed->setLocked();
        computed->setToolTip(computed->caption());
    }
}

void frmStock::followTheBoxes() {
    for (TextBox* box : {&txtQuantity, &txtUnitRate, &txtSaleTax, &txtFreight})
        box->zeroWhenLeftEmpty();
    for (TextBox* box : {&txtQuantity, &txtUnitRate})
        box->onLeave(
            [this] { txtAmount.setLedgerAmount(lineAmount(txtQuantity.number(), txtUnitRate.number())); });
    // Hooked up ahead of the totals below, so that totals worked out on leaving the number box can
    // take in the header just loaded.
    txtVoucherNo.onLeave([this] { loadTypedBill(); });
    for (TextBox* box : {&txtVoucherNo, &txtSaleTax, &txtSaleTaxAmount, &txtFreight})
        box->onLeave([this] { ComputeBillTotals(); });
    txtBillNo.onLeave([this] {
        if (!txtBillNo.isEmpty())
            ComputeBillTotals();
        ShowBillLines();
    });
}

// An empty quantity box turns to 0 when it is left, so the quantity check also catches one that
// was never filled in. A rate of 0 passes.
std::vector<Check> frmStock::ValidatePurchaseLine() {
    return {filled(txtBillNo, "Bill # is missing, please enter bill #."),
            voucherNoFilled(),
            validDate(mskDate),
            knownParty(cmbPartyName),
            require([this] { return txtQuantity.number() > 0; },
                    "Quantity must be greater than 0, please enter again", txtQuantity),
            knownAccounts()};
}

void frmStock::fillLists() {
    FillPartyCombo(session, cmbPartyName);
    FillCareOfCombo(session, cmbCareOf);
    listPurchaseAccounts();
}

Bill frmStock::typedBill() const {
    return {typedVoucher(), txtBillNo.text(), typedAccounts(), txtFreight.amount(), txtSaleTax.number()};
}

// The values go in by position. Description, weight and unit are all texts, so a changed order of
// members in BillLine would still compile and put them in the wrong columns.
BillLine frmStock::typedLine() const {
    return {txtItemDesc.text(), txtWeight.text(), txtQuantity.number(), txtUnitType.text(),
            txtUnitRate.number()};
}

// The care-of name is not part of a Bill, so its box stays as chosen. Totals are not renewed here;
// the callers see to that, or the number box does when it is left.
void frmStock::showBill(const Bill& bill) {
    showStoredNumber(bill.voucher.number);
    txtBillNo.setText(bill.billNo);
    mskDate.setDate(bill.voucher.date);
    showAccounts(bill.accounts);
    txtFreight.setValue(bill.freight);
    txtSaleTax.setValue(bill.taxPercent);
}

void frmStock::clearFigures() {
    for (TextBox* figure : {&txtQuantity, &txtUnitRate, &txtAmount})
        figure->setText("0");
}

void frmStock::ShowBillLines() {
    // Listed by bill number and not by voucher, so lines of several suppliers can appear together;
    // the caption names the party of the first.
    dg.setRows(linesWithBillNo(db(), txtBillNo.text()));
    if (!dg.rows().empty())
        dg.setCaption(dg.rows().front()["PartyName"].text());
}

void frmStock::ComputeBillTotals() {
    // A stored voucher shows its saved lines only. With 1000 stored and a line of 200 typed, the
    // goods stay at 1000 until the line is saved.
    const std::optional<Amount> stored =
        isNewVoucher() ? std::nullopt : storedGoods(db(), txtVoucherNo.whole());
    // Before its first line is saved, a bill shows what that line will post.
    const Amount goods = stored ? *stored : Amount::fromWhole(txtAmount.whole());
    const BillTotals totals = billTotals(goods, txtSaleTax.number(), txtFreight.amount());
    txtNetAmount.checkLedgerAmount(totals.net());
    txtTotal.setValue(totals.goods);
    txtSaleTaxAmount.setValue(totals.tax);
    txtNetAmount.setValue(totals.net());
}

/// Before a line is posted: what the bill comes to with it, in the place of the picked line when that is
/// modified.
void frmStock::checkNetWithTypedLine(bool replacesPicked) {
    // With 1000 stored and 200 typed, adding gives 1200; if the typed line replaces a picked one
    // of 300, the goods come to 900. The picked amount is read from the database, since the box
    // may already show the new one.
    Amount goods = txtAmount.amount();
    if (!isNewVoucher())
        goods += storedGoods(db(), txtVoucherNo.whole()).value_or(0);
    const std::optional<StoredBillLine> picked =
        replacesPicked ? storedBillLine(db(), pickedSrNo()) : std::nullopt;
    if (picked)
        goods -= picked->amount;
    txtNetAmount.checkLedgerAmount(billTotals(goods, txtSaleTax.number(), txtFreight.amount()).net(),
                                   &txtQuantity);
}

void frmStock::pick(qint64 srNo) {
    std::optional<PickedBillLine> picked = pickBillLine(db(), srNo);
    // The line has gone since the grid was filled, so the grid is read again to drop it.
    if (!picked) {
        refuse(lineNotFound);
        return ShowBillLines();
    }
    const StoredBillLine* stored = &picked->stored;
    m_loadFromNumberBox = false; // loaded here
    showBill(stored->bill);
    hold(std::move(picked->held), stored->bill.voucher.number);
    showPicked(srNo, stored->recordNo);
    txtItemDesc.setText(stored->line.description);
    txtWeight.setText(stored->line.weight);
    txtQuantity.setValue(stored->line.quantity);
    txtUnitType.setText(stored->line.unitType);
    txtUnitRate.setValue(stored->line.rate);
    txtAmount.setValue(stored->amount);
    ComputeBillTotals();
    txtQuantity.focus(); // what a picked line is mostly changed for
}

void frmStock::newVoucher() {
    m_loadFromNumberBox = false;
    NextPurchaseNo();
    NextRecordNo();
    clearAll({&txtBillNo, &cmbPartyName, &mskDate});
    clearFigures();
    txtFreight.setText("0");
    txtBillNo.focus();
}

void frmStock::save() {
    checkNetWithTypedLine(false);
    const Bill bill = typedBill();
    const BillLine line = typedLine();
    written(write(
        {.menuItem = "mnuSEnterStock", .held = heldUnlessNew()},
        [&] { return addBillLine(db(), bill, line, poster(), m_held); },
        [this](qint64 number) {
            // The number can differ from the one offered, if that was taken meanwhile. It is shown
            // first because turnToNextLine looks up the totals under the number in the box.
            showSavedNumber(number);
            inform("Purchase stock has been saved successfully.");
            turnToNextLine(txtItemDesc);
        }));
}

void frmStock::modify() {
    checkNetWithTypedLine(true);
    const Bill bill = typedBill();
    const BillLine line = typedLine();
    written(write(
        {.menuItem = "mnuSModifyStock", .held = {&m_held}},
        [&, srNo = pickedSrNo()] { return modifyBillLine(db(), srNo, bill, line, poster(), m_held); },
        [this] {
            inform("Purchase stock has been modified successfully.");
            turnToNextLine(cmbPartyName);
        }));
}

void frmStock::remove() {
    // Only the voucher and bill numbers of this go into finding the line, so a bill number typed
    // over makes the delete find nothing.
    const Bill typed = typedBill();
    written(write(
        {.menuItem = "mnuDeletePurchaseStock", .held = {&m_held}},
        [&, srNo = pickedSrNo()] { return deleteBillLine(db(), srNo, typed, poster(), m_held); },
        [this, number = typed.voucher.number] {
            inform("Purchase stock has been deleted successfully.");
            // Deleting does not save what was typed over the header, so the boxes go back to what
            // stands.
            if (const std::optional<Bill> rest = storedBill(db(), number))
                showBill(*rest);
            else
                showFreeNumber(number);
            // Comes after the header is put back, as the grid and totals are read by the bill and
            // voucher numbers in the boxes.
            turnToNextLine(cmbPartyName);
        }));
}

void frmStock::written(bool written) {
    // The bill may have changed since it was loaded: the next visit to the number box loads it again.
    if (!written)
        m_loadFromNumberBox = true;
}

void frmStock::loadTypedBill() {
    // The exchange spends the request even when the voucher is new or has no stored bill, so a
    // failed write brings at most one reload. Without a failed write, typing a number loads
    // nothing.
    if (!std::exchange(m_loadFromNumberBox, false) || isNewVoucher())
        return;
    const std::optional<qint64> number = txtVoucherNo.tryWhole();
    std::optional<LoadedBill> loaded = number ? loadBill(db(), *number) : std::nullopt;
    if (!loaded)
        return;
    // Shown as it is stored, so that the next line joins the bill that the clerk sees.
    showBill(loaded->bill);
    hold(std::move(loaded->held), *number);
    ShowBillLines();
}

void frmStock::turnToNextLine(Control& first) {
    // Header, description, weight and unit stay for the next line; only quantity, rate and amount
    // go back to 0.
    clearFigures();
    NextRecordNo();
    ShowBillLines();
    ComputeBillTotals();
    first.focus();
}

} // namespace qorb::stock
