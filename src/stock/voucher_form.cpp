/*
 * Runs a voucher window that writes one line at a time. A derived window lays out its fields with
 * arrange(), hands its checks and actions to wire(), and supplies the stored voucher and the next
 * record number. Two things steer each write: whether the number shown is the free one that was
 * proposed, and whether a line of the grid is picked. A free number goes with nothing held, while
 * a stored one goes with the held copy that later writes are compared with.
 */
#include "stock/voucher_form.h"

#include "platform/forms/function_key.h"

namespace qorb::stock {

VoucherForm::VoucherForm(Session& session, const QString& name, const QString& title,
                         std::vector<GridColumn> columns)
    : ChildWindow(session, name, title), dg("dg", std::move(columns)) {
    hideMinimizeImage();
    offerLines(*this, *this, dg);
    giveFunctionKey(*this, *this, Qt::Key_F9, {&cmdModify, &cmdSave});
    giveFunctionKey(*this, *this, Qt::Key_F2, cmdNewVoucher);
    cmdAddParty.serve(*this, *this, &cmbPartyName);
    giveFunctionKey(*this, *this, Qt::Key_F4, cmdAddItem);
    txtVoucherNo.setFixedWidth(mskDate.width());
    txtRecordNo.setFixedWidth(mskDate.width());
    // Locked because the program alone sets it, through NextRecordNo() and showPicked().
    txtRecordNo.setLocked();
    mskDate.setDate(QDate::currentDate());

    // Before the window's own reactions, which may show a free number in its place.
    txtVoucherNo.onLeave([this] { holdTypedVoucher(); });
    pairUp(cmbPartyName, mskPartyCode);
    pairUp(cmbPurchaseName, mskPurchaseCode);
    dgSearch.serve(cmbPartyName, mskPartyCode, &mskPartyCode);
}

// The extra reaction completes what keepInStep() begins: an unknown code loses its name on
// leaving, and then the code goes too. It keeps references to both boxes, so they must live as
// long as the window does.
void VoucherForm::pairUp(ComboBox& name, CodeBox& code) {
    keepInStep(session, name, code, UnknownCode::ClearsNameWhenLeft);
    code.onLeave([&name, &code] {
        if (name.isEmpty())
            code.clear();
    });
}

// With 12 held, leaving the box at 12 keeps the copy as it was loaded, so that a change made
// elsewhere since then still shows up; typing 15 loads 15. An empty box or the free number lets go
// of whatever was held.
void VoucherForm::holdTypedVoucher() {
    const std::optional<qint64> number = txtVoucherNo.tryWhole();
    if (!number || isNewVoucher())
        return hold({}, 0);
    if (*number != m_heldNumber) {
        hold(heldVoucher(*number), *number);
        // Must follow hold(), which resets the flag.
        m_heldByTyping = true;
    }
}

// The number must be that of the document, or 0 with an empty one, as holdTypedVoucher() compares
// only the number.
void VoucherForm::hold(HeldDocument held, qint64 number) {
    m_held = std::move(held);
    m_heldNumber = number;
    m_heldByTyping = false;
}

void VoucherForm::openFor(Action action) {
    cmdSave.setVisible(action == Action::Save);
    cmdModify.setVisible(action == Action::Modify);
    cmdDelete.setVisible(action == Action::Delete);
    open();
}

// All three action buttons are laid out here, and openFor() then shows one of them.
void VoucherForm::arrange(const std::vector<Field>& allFields, const std::vector<Item>& otherButtons) {
    std::vector<Item> allButtons{cmdSave, cmdModify, cmdDelete};
    allButtons.insert(allButtons.end(), otherButtons.begin(), otherButtons.end());
    addFrame(windowTitle())
        .setContent(column({row({column({fields(allFields), spring()}), stretched(dg)}),
                            panel("frButton", buttons(allButtons))}));
}

void VoucherForm::wire(const std::vector<Check>& checks, const Actions& actions) {
    // Two empty boxes are no account twice: the line's own checks name the one that is missing.
    const Check accountsDiffer =
        require([this] { return cmbPartyName.isEmpty() || cmbPartyName.text() != cmbPurchaseName.text(); },
                sameAccounts.message, cmbPartyName);
    // Holds its own copy of the checks, because it runs on clicks long after wire() has returned.
    const Check lineIsSound = [checks] { return allPass(checks); };
    const Check renewRecordNo = [this] {
        NextRecordNo();
        return true;
    };

    // Going to SAVE lets a picked line go, so that it is saved as a new one; F9 passes no SAVE on its way.
    const Check notPickedByKey = require([this] { return m_pickedSrNo == 0 || focusWidget() == &cmdSave; },
                                         QString("This line is saved already, use MODIFY %1 to change it, "
                                                 "or go to SAVE to add it once more")
                                             .arg(windowTitle()),
                                         dg);
    // The order matters. The test for a picked line has to come before the renewal, which sets the
    // picked line to 0 and would make that test pass every time. The line's own checks come last
    // and so see the new record number. If one of them fails, the picked line has been let go all
    // the same.
    cmdSave.checks({accountsDiffer, notPickedByKey, renewRecordNo, lineIsSound});
    cmdSave.onClick(actions.save);
    cmdModify.checks({accountsDiffer, lineIsSound});
    cmdModify.onClick({linePicked()}, actions.modify);
    cmdDelete.checks({accountsDiffer, lineIsSound});
    cmdDelete.onClick({linePicked()}, actions.remove);
}

Check VoucherForm::linePicked() {
    return require([this] { return m_pickedSrNo != 0; },
                   "No line is selected, please select a line from the list", dg);
}

void VoucherForm::listPurchaseAccounts() {
    // The choice outlasts a visit to another window, or the next line would move the voucher unnoticed.
    const QStringList names = purchaseAccountNames(db());
    // Read before setItems() replaces the list.
    const QString chosen = cmbPurchaseName.text();
    // With no accounts at all, value(0) gives an empty string where an index would be out of
    // range.
    cmbPurchaseName.setItems(names, names.contains(chosen) ? chosen : names.value(0));
}

Check VoucherForm::voucherNoFilled() {
    return filled(txtVoucherNo, "Voucher # is missing, please enter voucher #.");
}

// Looks the names up as a save does, but keeps only whether they were accepted.
Check VoucherForm::knownAccounts() {
    return [this] { return !refused(accountsNamed(db(), typedAccounts())); };
}

// Also stores the date in the session, although the method is const. A new voucher is never
// reported as typed.
VoucherHead VoucherForm::typedVoucher() const {
    session.gVoucherDate = mskDate.date();
    const bool isNew = isNewVoucher();
    return {txtVoucherNo.whole(), isNew, session.gVoucherDate, !isNew && m_heldByTyping};
}

void VoucherForm::showAccounts(const AccountNames& accounts) {
    cmbPartyName.setText(accounts.party);
    cmbPurchaseName.setText(accounts.purchase);
}

// From here on isNewVoucher() is true for as long as the box shows this number. If 41 is proposed
// and the user types 30, the voucher is a stored one; typing 41 again makes it new.
void VoucherForm::showFreeNumber(qint64 number) {
    hold({}, 0);
    m_freeNumber = number;
    txtVoucherNo.setValue(number);
}

// A number that is now stored must stop counting as free, or heldUnlessNew() would go on leaving
// out the held copy. Another stored number leaves the proposal in place.
void VoucherForm::showStoredNumber(qint64 number) {
    if (m_freeNumber == number)
        m_freeNumber.reset();
    txtVoucherNo.setValue(number);
}

// If 41 was proposed and the line was saved as 42, 41 is no longer free, so the proposal is
// dropped whichever number was saved. The proposed number is read first because the box is
// overwritten below.
void VoucherForm::showSavedNumber(qint64 saved) {
    const qint64 proposed = txtVoucherNo.whole();
    if (isNewVoucher())
        m_freeNumber.reset();
    // The book holds what it wrote.
    m_heldNumber = saved;
    // The window wrote this voucher itself, so typedVoucher() must not report it as merely typed.
    m_heldByTyping = false;
    showStoredNumber(saved);
    informOfRenumbering(proposed, saved);
}

void VoucherForm::NextRecordNo() {
    m_pickedSrNo = 0;
    txtRecordNo.setValue(nextRecordNo());
}

// The serial number identifies the line for Modify and Delete, while the record number is only
// shown.
void VoucherForm::showPicked(qint64 srNo, qint64 recordNo) {
    m_pickedSrNo = srNo;
    txtRecordNo.setValue(recordNo);
}

} // namespace qorb::stock
