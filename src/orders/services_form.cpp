/*
 * Sets up the boxes that the other-services windows share and gathers what was typed into a
 * ServicesVoucher. The constructor configures the boxes and ties each party name to its code, but
 * shows nothing by itself: a derived constructor has to call arrange() with its own buttons. The
 * lists are filled on activation, not on construction. typedVoucher() reads the boxes and also
 * leaves the voucher's date in the session.
 */
#include "orders/services_form.h"

namespace qorb::orders {

ServicesForm::ServicesForm(Session& session, const QString& name, const QString& caption, int numberLength)
    : ChildWindow(session, name, caption), txtVoucherNo("txtVoucherNo", numberLength, DigitsOnlyKey),
      txtInvoiceNo("txtInvoiceNo", numberLength, DigitsOnlyKey) {
    setMinimizedCaption(caption);
    // The type is a constant that typedVoucher() leaves out, so the locked box only displays it.
    txtVoucherType.setText(servicesVoucherType);
    txtVoucherType.setLocked();
    for (TextBox* box : {&txtVoucherType, &txtVoucherNo, &txtInvoiceNo})
        box->setWidthInCharacters(10);
    for (TextBox* box : {&txtReceivedAmount, &txtPaidAmount}) {
        box->setWidthInCharacters(16);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // As in the other windows, an amount that the ledger cannot hold is refused where it is typed.
        box->onLeave([box] { static_cast<void>(box->amount()); });
    }

    // Each name is paired with its own code box, because the voucher carries the two codes and
    // neither name.
    keepInStep(session, cmbPartyName, mskPartyCode);
    keepInStep(session, cmbSupplierName, mskSupplierCode);
    onActivate([this] {
        FillPartyCombo(this->session, cmbPartyName);
        FillPartyCombo(this->session, cmbSupplierName);
        FillCareOfCombo(this->session, cmbCareOf);
        // Comes after the lists are filled, so that a code which filling them brought in through
        // the pairing above does not stay.
        clearAll({&mskPartyCode, &mskSupplierCode});
    });
    cmdCancel.onClick([this] { hide(); });
}

void ServicesForm::arrange(const Item& buttonRow) {
    addFrame("OTHER SERVICES", {"frOuterServices", "frServices", "lblServices"})
        .setContent(column({panel("Frame4", fields({
                                                {"VOUCHER TYPE:", txtVoucherType},
                                                {"VOUCHER #:", txtVoucherNo},
                                                {"INVOICE #:", txtInvoiceNo},
                                                {"RECEIVABLE NAME:", cmbPartyName},
                                                {"RECEIVABLE CODE:", mskPartyCode},
                                                {"DATE:", mskDate},
                                                {"DESCRIPTION:", txtDescription},
                                                {"RECEIVABLE:", txtReceivedAmount},
                                                {"PAYABLE AMOUNT:", txtPaidAmount},
                                                {"PAYABLE NAME:", cmbSupplierName},
                                                {"PAYABLE CODE:", mskSupplierCode},
                                                {"CARE OF:", cmbCareOf},
                                            })),
                            panel("frButton", buttonRow)}),
                    560);
}

ServicesVoucher ServicesForm::typedVoucher() {
    // The session's date changes as soon as the boxes are read, whether or not the voucher is then
    // saved. The voucher takes its date from there, so the two agree.
    session.gVoucherDate = mskDate.date();
    return {.number = txtVoucherNo.whole(),
            .invoiceNo = txtInvoiceNo.text(),
            .date = session.gVoucherDate,
            .description = txtDescription.text(),
            .customerCode = mskPartyCode.text(),
            .receivable = txtReceivedAmount.amount(),
            .supplierCode = mskSupplierCode.text(),
            .payable = txtPaidAmount.amount(),
            .careOf = cmbCareOf.text()};
}

} // namespace qorb::orders
