#include "orders/services_window.h"

namespace qorb::orders {

frmOtherServices::frmOtherServices(Session& session)
    : ServicesForm(session, "frmOtherServices", "OTHER SERVICES", 5) {
    arrange(buttons({cmdOkay, cmdCancel}));
    setTabOrder({&txtVoucherNo, &txtInvoiceNo, &cmbPartyName, &mskPartyCode, &mskDate, &txtDescription,
                 &txtReceivedAmount, &txtPaidAmount, &cmbSupplierName, &mskSupplierCode, &cmbCareOf, &cmdOkay,
                 &cmdCancel, &txtVoucherType});
    txtVoucherNo.setLocked();
    for (TextBox* amount : {&txtReceivedAmount, &txtPaidAmount}) {
        amount->setText("0");
        amount->zeroWhenLeftEmpty();
    }
    dgSearch.serve(cmbPartyName, mskPartyCode, &mskPartyCode);
    dgSearch.pickOnClick();
    mskDate.onLeave(openDate(mskDate));
    cmdOkay.onClick([this] { save(); });
    proposeNumber();
}

void frmOtherServices::openForToday() {
    mskDate.setDate(QDate::currentDate());
    open();
}

void frmOtherServices::proposeNumber() {
    txtVoucherNo.setValue(nextServicesNumber(db()));
}

void frmOtherServices::save() {
    const ServicesVoucher voucher = typedVoucher();
    write(
        {.menuItem = "mnuEnterOtherServices"}, [&] { return addServices(db(), voucher, session.stamp()); },
        [this, proposed = voucher.number](qint64 saved) {
            informOfRenumbering(proposed, saved);
            inform("Other services has saved successfully");
            beginNext();
        });
}

void frmOtherServices::beginNext() {
    // What stayed of the voucher just saved would be posted a second time by the next OK, correcting an
    // amount or not. The date and the care-of name stay, as the next voucher is likely to share them.
    clearAll(
        {&txtInvoiceNo, &cmbPartyName, &mskPartyCode, &txtDescription, &cmbSupplierName, &mskSupplierCode});
    for (TextBox* amount : {&txtReceivedAmount, &txtPaidAmount})
        amount->setText("0");
    txtVoucherNo.focus();
    proposeNumber();
}

} // namespace qorb::orders
