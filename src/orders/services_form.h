/*
 * Declares the protected base that holds the boxes of an other-services voucher, leaving the
 * saving to the derived window.
 */
#pragma once

#include "core/child_window.h"
#include "orders/services_book.h"

namespace qorb::orders {

/// An other-services voucher, as the entry window and the modification window both show it.
class ServicesForm : public ChildWindow {
protected:
    ServicesForm(Session& session, const QString& name, const QString& caption, int numberLength);

    // The buttons come as an argument because those of a derived class, such as cmdOkay, are not
    // yet constructed while this base's constructor runs.
    void arrange(const Item& buttonRow);
    ServicesVoucher typedVoucher();

    TextBox txtVoucherType{"txtVoucherType", 5};
    // The length of both numbers is the constructor's numberLength; frmOtherServices passes 5.
    TextBox txtVoucherNo;
    TextBox txtInvoiceNo;
    ComboBox cmbPartyName{"cmbPartyName", Typing().maxLength, UpperNoQuoteKey};
    CodeBox mskPartyCode{"mskPartyCode"};
    DateBox mskDate{"mskDate"};
    TextBox txtDescription{"txtDescription", 45, UpperNoQuoteKey};
    TextBox txtReceivedAmount{"txtReceivedAmount", 35, DigitsOnlyKey};
    TextBox txtPaidAmount{"txtPaidAmount", 35, DigitsOnlyKey};
    ComboBox cmbSupplierName{"cmbSupplierName", Typing().maxLength, UpperNoQuoteKey};
    CodeBox mskSupplierCode{"mskSupplierCode"};
    DropDownList cmbCareOf{"cmbCareOf"};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::orders
