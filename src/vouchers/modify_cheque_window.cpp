/*
 * Loads a stored cheque into the form when its number box is left, then modifies or deletes it.
 * Each load also puts the held copy in m_held, which both writes pass on to be checked against.
 * After a successful write the dates, description and amount are cleared, while the number and
 * names stay.
 */
#include "vouchers/modify_cheque_window.h"

namespace qorb::vouchers {

frmModifyPostDatedCheque::frmModifyPostDatedCheque(Session& session)
    : ChequeForm(session, "frmModifyPostDatedCheque", "MODIFY POST DATED CHEQUE") {
    arrange({{"STATUS:", cmbStatus}}, buttons({cmdModify, cmdDelete, cmdAddParty}));

    // Until a first cheque is loaded the plain list is filled; afterwards the shown name is kept,
    // even one that is not in the list.
    onActivate(
        [this] { m_hasLoaded ? showCareOf(cmbCareOf.text()) : FillCareOfCombo(this->session, cmbCareOf); });
    txtVoucherNo.onLeave([this] { loadCheque(); });
    // The guard points at m_held itself, so both buttons see the copy of the latest load.
    const Guard guard{.menuItem = "mnuModifyPostDatedCheque", .held = {&m_held}};
    storeWith(cmdModify, [this, guard](Cheque cheque) {
        // typedCheque() leaves the default status, so without this every modification would set
        // the cheque back to waiting.
        cheque.status = cmbStatus.text();
        write(
            guard, [&] { return modifyCheque(db(), cheque, this->session.stamp(), m_held); },
            [this] { finish("Post dated cheque has modified successfully."); });
    });
    cmdDelete.onClick([this, guard] {
        write(
            guard, [&] { return deleteCheque(db(), txtVoucherNo.whole(), m_held); },
            [this] { finish("Post dated cheque has deleted successfully."); });
    });
}

void frmModifyPostDatedCheque::loadCheque() {
    if (txtVoucherNo.isEmpty())
        return txtVoucherNo.focus();
    std::optional<LoadedCheque> loaded = vouchers::loadCheque(db(), txtVoucherNo.whole());
    if (!loaded) {
        m_held = {};
        refuse(chequeNotFound);
        return clearCheque();
    }
    m_held = std::move(loaded->held);
    const Cheque* cheque = &loaded->cheque;
    m_party.name.setText(cheque->partyName);
    mskDate.setDate(cheque->received);
    mskChequeDate.setDate(cheque->due);
    txtDesc.setText(cheque->description);
    txtAmount.setValue(cheque->amount);
    m_bank.name.setText(cheque->bankName);
    showCareOf(cheque->careOf);
    // Any status other than POSTED shows as POST DATED, and Modify would then store it so.
    cmbStatus.setText(cheque->status == chequeSettled ? chequeSettled : chequeWaiting);
    m_hasLoaded = true;
    sayIfClosed({cheque->received, cheque->due});
}

/// A name that is no longer among the care-of names is offered too, or Modify would lose it.
void frmModifyPostDatedCheque::showCareOf(const QString& name) {
    QStringList names = careOfNames(db());
    if (!name.isEmpty() && !names.contains(name))
        names << name;
    cmbCareOf.setItems(names, name);
}

void frmModifyPostDatedCheque::finish(const QString& message) {
    inform(message);
    clearCheque();
    m_party.name.focus();
}

void frmModifyPostDatedCheque::clearCheque() {
    clearAll({&mskDate, &mskChequeDate});
    clearDescriptionAndAmount();
}

} // namespace qorb::vouchers
