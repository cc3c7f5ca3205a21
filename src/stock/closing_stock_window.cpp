/*
 * Enters, corrects and deletes the lines of one closing-stock voucher at a time. Leaving the
 * number box with another number shows that voucher; picking a line reads the voucher anew, holds
 * it and fills the boxes. save(), modify() and remove() pass the typed values and m_held to the
 * closing-stock book. A success leads to turnToNextLine(), while a failure makes written() drop
 * the shown number and hold again.
 */
#include "stock/closing_stock_window.h"

#include <algorithm>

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

    // Filled on each activation, so that accounts opened meanwhile can be chosen.
    onActivate([this] {
        listPurchaseAccounts();
        cmbPartyName.setItems(postableAccountNames(db()));
    });
    // An unchanged number needs no new read. After a failed write m_shownNumber is 0, so leaving
    // the box with any other number in it reads the voucher again.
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
    cmdNewVoucher.onClick([this] {
        newVoucher();
        mskDate.focus(); // the number is proposed and the date kept, so the next voucher begins here
    });
}

// A proposal for display: addClosingLine() works out the record number afresh when it writes.
qint64 frmClosingStock::nextRecordNo() const {
    return isNewVoucher() ? 1 : nextClosingRecordNo(db(), txtVoucherNo.whole());
}

void frmClosingStock::showVoucher() {
    m_shownNumber = txtVoucherNo.whole();
    showLines(closingLines(db(), m_shownNumber));
    // Lines under the number mean a stored voucher, whose date replaces the one in the box. No
    // lines mean a free number, and the date stays as it is; 0 counts as neither.
    if (!dg.rows().empty()) {
        showStoredNumber(m_shownNumber);
        mskDate.setDate(dg.rows().front()["VDate"].date());
    } else if (m_shownNumber != 0) {
        showFreeNumber(m_shownNumber);
    }
    NextRecordNo();
}

void frmClosingStock::showLines(Rows lines) {
    Amount total;
    // Summed before the rows are moved into the grid, after which `lines` can no longer be relied
    // on to hold them.
    for (const Row& line : lines)
        total += line["Amount"].amount();
    txtTotal.setValue(total);
    dg.setRows(std::move(lines));
}

void frmClosingStock::pick(const Row& picked) {
    // The voucher is read again with the line, so that what is shown is what is held: another workstation
    // may have changed it since the grid was filled, or this window's last write been refused.
    const qint64 srNo = picked["SrNo"].whole();
    m_shownNumber = txtVoucherNo.whole();
    LoadedClosing loaded = loadClosing(db(), m_shownNumber);
    // This replaces the grid's rows, to which `picked` may refer, so its SrNo was copied
    // beforehand and `picked` is not used again.
    showLines(std::move(loaded.lines));
    const auto line =
        std::ranges::find_if(dg.rows(), [&](const Row& row) { return row["SrNo"].whole() == srNo; });
    // The line has been deleted meanwhile. The grid already shows the lines that remain, and the
    // voucher just read is not held.
    if (line == dg.rows().end()) {
        NextRecordNo();
        refuse(lineNotFound);
        return;
    }
    // Held only once the line is known to be there; a later modify or delete is compared with
    // these rows.
    hold(std::move(loaded.held), m_shownNumber);
    showStoredNumber(m_shownNumber);
    showPicked(srNo, (*line)["RecordNo"].whole());
    mskDate.setDate((*line)["VDate"].date());
    showAccounts({(*line)["PartyName"].text(), (*line)["PurchaseName"].text()});
    txtItemDesc.setText((*line)["ItemDesc"].text());
    txtAmount.setValue((*line)["Amount"].amount());
    txtAmount.focus(); // what a picked line is mostly changed for
}

// The number is not reserved: if another workstation uses it before the first line is saved,
// addClosingLine() takes a later one and showSavedNumber() receives it.
void frmClosingStock::newVoucher() {
    txtVoucherNo.setValue(nextClosingNo(db()));
    turnToNextLine();
    txtVoucherNo.focus();
}

void frmClosingStock::save() {
    const VoucherHead voucher = typedVoucher();
    const ClosingLine line = typedLine();
    // A stored voucher is written against the rows held for it; a new one has no earlier rows to
    // compare.
    written(write(
        {.menuItem = "mnuEnterClosingStock", .held = heldUnlessNew()},
        [&] { return addClosingLine(db(), voucher, line, session.stamp(), m_held); },
        [this](qint64 number) {
            showSavedNumber(number);
            inform("Closing stock has been saved successfully.");
            turnToNextLine();
        }));
}

void frmClosingStock::modify() {
    const VoucherHead voucher = typedVoucher();
    const ClosingLine line = typedLine();
    // srNo is fixed when the lambda is made, so the write goes to the line that was picked at that
    // moment.
    written(write(
        {.menuItem = "mnuModifyClosingStock", .held = {&m_held}},
        [&, srNo = pickedSrNo()] {
            return modifyClosingLine(db(), srNo, voucher, line, session.stamp(), m_held);
        },
        [this] {
            inform("Closing stock has been modified successfully.");
            turnToNextLine();
        }));
}

// Deletes the picked line, not the voucher. When it was the last one, showVoucher() finds no lines
// and shows the number as free.
void frmClosingStock::remove() {
    written(write(
        {.menuItem = "mnuDeleteClosingStock", .held = {&m_held}},
        [&, srNo = pickedSrNo(), number = txtVoucherNo.whole()] {
            return deleteClosingLine(db(), srNo, number, m_held);
        },
        [this] {
            inform("Closing stock has been deleted successfully.");
            turnToNextLine();
        }));
}

// Takes the result of write(). After a failure the grid may no longer match the ledger, so its
// number is dropped and the hold is taken again.
void frmClosingStock::written(bool written) {
    if (!written) {
        m_shownNumber = 0;
        holdAgainFromNumberBox();
    }
}

// Serves a new voucher as well as each successful write. showVoucher() reads the lines from the
// ledger, so the grid and the total take in what has just been written. The focus ends on the
// description, from where newVoucher() moves it to the number.
void frmClosingStock::turnToNextLine() {
    txtItemDesc.clear();
    txtAmount.setText("0");
    showVoucher();
    txtItemDesc.focus();
}

} // namespace qorb::stock
