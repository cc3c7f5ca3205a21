/*
 * Loads a voucher when its number box is left, then rewrites or deletes it. Loading fills m_held,
 * and both writes pass it to their guard and to the call that does the work, so the hold must come
 * from the voucher that the boxes show.
 */
#include "orders/modify_services_window.h"

namespace qorb::orders {

frmModifyOtherServices::frmModifyOtherServices(Session& session)
    : ServicesForm(session, "frmModifyOtherServices", "MODIFY OTHER SERVICES", 35) {
    arrange(buttons({cmdModify, cmdDelete, cmdCancel}));
    txtVoucherNo.onLeave([this] { LoadOtherServices(); });
    cmdModify.checks({openDate(mskDate)});
    cmdModify.onClick({numberFilled()}, [this] { modify(); });
    cmdDelete.onClick({numberFilled()}, [this] { remove(); });
}

Check frmModifyOtherServices::numberFilled() {
    return filled(txtVoucherNo, "Voucher # is missing, please enter voucher #.");
}

void frmModifyOtherServices::LoadOtherServices() {
    // The first call builds the check and the second runs it. With no number typed, the boxes stay
    // as they are.
    if (!numberFilled()())
        return;
    if (std::optional<LoadedServices> loaded = loadServices(db(), txtVoucherNo.whole())) {
        m_held = std::move(loaded->held);
        showVoucher(loaded->voucher);
        sayIfClosed({loaded->voucher.date});
    } else {
        // The number is emptied along with the rest, so numberFilled stops both buttons and the
        // last voucher's values cannot be taken for those of a number that was not found.
        clearAll({&txtVoucherNo, &txtInvoiceNo, &txtDescription, &txtReceivedAmount, &txtPaidAmount,
                  &mskPartyCode, &mskSupplierCode, &mskDate});
    }
}

void frmModifyOtherServices::showVoucher(const ServicesVoucher& voucher) {
    // The work date belongs to the session, not to this window, so loading a voucher changes it
    // for other readers too.
    session.gWorkDate = voucher.date;
    // The names follow the codes, and a code that no account has any more must not show the last name.
    clearAll({&cmbPartyName, &mskPartyCode, &cmbSupplierName, &mskSupplierCode});
    txtVoucherNo.setValue(voucher.number);
    txtInvoiceNo.setText(voucher.invoiceNo);
    mskPartyCode.setText(voucher.customerCode);
    mskDate.setDate(voucher.date);
    txtDescription.setText(voucher.description);
    txtReceivedAmount.setValue(voucher.receivable);
    txtPaidAmount.setValue(voucher.payable);
    mskSupplierCode.setText(voucher.supplierCode);

    // A care-of name that has left the list is still this voucher's.
    QStringList names = careOfNames(db());
    if (!names.contains(voucher.careOf))
        names << voucher.careOf;
    cmbCareOf.setItems(names, voucher.careOf);
}

// The boxes keep their values after a success. Focus returns to the number, and leaving that box
// loads the voucher again as it is now stored.
void frmModifyOtherServices::modify() {
    const ServicesVoucher voucher = typedVoucher();
    write(
        {.menuItem = "mnuModifyOtherServices", .held = {&m_held}},
        [&] { return modifyServices(db(), voucher, session.stamp(), m_held); },
        [this] {
            inform("Other services has updated successfully");
            txtVoucherNo.focus();
        });
}

void frmModifyOtherServices::remove() {
    const qint64 number = txtVoucherNo.whole();
    write(
        {.menuItem = "mnuModifyOtherServices", .held = {&m_held}},
        [&] { return removeServices(db(), number, m_held); },
        [this] {
            inform("Other services has deleted successfully");
            // Only the number is emptied, and the other boxes still show the deleted voucher.
            // Until a number is typed, numberFilled refuses both buttons.
            txtVoucherNo.clear();
            txtVoucherNo.focus();
        });
}

} // namespace qorb::orders
