/*
 * Saves a newly received cheque under a proposed number that the user cannot edit, then prepares
 * the window for the next cheque of the same party.
 */
#include "vouchers/cheque_window.h"

namespace qorb::vouchers {

frmPostDatedCheque::frmPostDatedCheque(Session& session)
    : ChequeForm(session, "frmPostDatedCheque", "POST DATED CHEQUE") {
    arrange({}, buttons({cmdSave, cmdAddParty, cmdCancel}));
    txtVoucherNo.setLocked();
    txtVoucherNo.setValue(nextChequeNumber(db()));

    onActivate([this] { FillCareOfCombo(this->session, cmbCareOf); });
    storeWith(cmdSave, [this](const Cheque& cheque) { save(cheque); });
    cmdCancel.onClick([this] { hide(); });
}

void frmPostDatedCheque::save(const Cheque& cheque) {
    write(
        {.menuItem = "mnuPostDatedCheque"}, [&] { return addCheque(db(), cheque, session.stamp()); },
        [this, proposed = cheque.number](qint64 number) {
            // The number shown was only a proposal: if 12 was taken meanwhile and 13 is the next
            // free one, addCheque() returns 13.
            informOfRenumbering(proposed, number);
            inform("Post dated cheque has saved successfully.");

            clearDescriptionAndAmount();
            m_party.name.focus();
            txtVoucherNo.setValue(nextChequeNumber(db()));
        });
}

} // namespace qorb::vouchers
