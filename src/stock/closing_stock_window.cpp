#include "stock/closing_stock_window.h"

namespace qorb::stock {

frmClosingStock::frmClosingStock(Session& session)
    : VoucherForm(session, "frmClosingStock", "CLOSING STOCK",
                  {{"ItemDesc", "DESC", 1900},
                   {"PartyName", "PARTY A/C", 2000},
                   {"PurchaseName", "PURCHASE A/C", 2250},
                   {"Amount", "AMOUNT", 1650, Format::Money}}) {
    arrange({{"VOUCHER #:", txtVoucherNo},
             {"RECORD #:", txtRecordNo},
             {"DATE:", mskDate},
             {"PARTY NAME:", cmbPartyName},
             {"PARTY CODE:", mskPartyCode},
             {"DESCRIPTION:", txtItemDesc},
             {"AMOUNT:", txtAmount},
             {"PURCHASE A/C:", cmbPurchaseName},
             {"PURCHASE CODE:", mskPurchaseCode},
             {"TOTAL:", txtTotal}},
            {cmdAddItem, cmdAddParty, cmdNewVoucher});
    setTabOrder({&txtVoucherNo, &txtRecordNo, &mskDate, &cmbPartyName, &mskPartyCode, &txtItemDesc,
                 &txtAmount, &cmbPurchaseName, &mskPurchaseCode, &cmdSave, &cmdModify, &cmdDelete,
                 &cmdAddItem, &cmdAddParty, &cmdNewVoucher});
    txtAmount.setWidthInCharacters(15);
    txtTotal.setWidthInCharacters(15);
    txtAmount.zeroWhenLeftEmpty();
    // As in the other windows, an amount that the ledger cannot hold is refused where it is typed.
    txtAmount.onLeave([this] { static_cast<void>(txtAmount.amount()); });
    newVoucher();

    onActivate([this] {
        listPurchaseAccounts();
        cmbPartyName.setItems(postableAccountNames(db()));
    });
    txtVoucherNo.onLeave([this] {
        if (txtVoucherNo.whole() != m_shownNumber)
            showVoucher();
    });
    dg.onPick([this](const Row& line) { pick(line); });
    // Without a picked line the boxes are empty, and asking for a party or an amount would mislead.
    wire({voucherNoFilled(), when([this] { return cmdSave.isHidden(); }, linePicked()), validDate(mskDate),
          knownAccounts(),
          require([this] { return txtAmount.amount() > 0; },
                  "Amount must be greater than 0, please enter again", txtAmount)},
         {[this] { save(); }, [this] { modify(); }, [this] { remove(); }});
    cmdNewVoucher.onClick([this] { newVoucher(); });
}

qint64 frmClosingStock::nextRecordNo() const {
    return isNewVoucher() ? 1 : nextClosingRecordNo(db(), txtVoucherNo.whole());
}

void frmClosingStock::showVoucher() {
    m_shownNumber = txtVoucherNo.whole();
    dg.setRows(closingLines(db(), m_shownNumber));
    Amount total;
    for (const Row& line : dg.rows())
        total += line["Amount"].amount();
    txtTotal.setValue(total);
    if (!dg.rows().empty()) {
        showStoredNumber(m_shownNumber);
        mskDate.setDate(dg.rows().front()["VDate"].date());
    } else if (m_shownNumber != 0) {
        showFreeNumber(m_shownNumber);
    }
    NextRecordNo();
}

void frmClosingStock::pick(const Row& line) {
    showPicked(line["SrNo"].whole(), line["RecordNo"].whole());
    mskDate.setDate(line["VDate"].date());
    showAccounts({line["PartyName"].text(), line["PurchaseName"].text()});
    txtItemDesc.setText(line["ItemDesc"].text());
    txtAmount.setValue(line["Amount"].amount());
}

void frmClosingStock::newVoucher() {
    txtVoucherNo.setValue(nextClosingNo(db()));
    turnToNextLine();
    txtVoucherNo.focus();
}

void frmClosingStock::save() {
    saveOnce(
        [&] { return written(addClosingLine(db(), typedVoucher(), typedLine(), session.stamp(), m_held)); },
        [this](qint64 number) {
            showSavedNumber(number);
            inform("Closing stock has been saved successfully.");
            turnToNextLine();
        });
}

void frmClosingStock::modify() {
    if (refusedWriting(
            modifyClosingLine(db(), pickedSrNo(), typedVoucher(), typedLine(), session.stamp(), m_held)))
        return;
    inform("Closing stock has been modified successfully.");
    turnToNextLine();
}

void frmClosingStock::remove() {
    if (refusedWriting(deleteClosingLine(db(), pickedSrNo(), txtVoucherNo.whole(), m_held)))
        return;
    inform("Closing stock has been deleted successfully.");
    turnToNextLine();
}

void frmClosingStock::turnToNextLine() {
    txtItemDesc.clear();
    txtAmount.setText("0");
    showVoucher();
    txtItemDesc.focus();
}

} // namespace qorb::stock
