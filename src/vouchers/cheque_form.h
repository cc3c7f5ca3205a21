#pragma once

#include "parties/party_window.h"
#include "vouchers/account_boxes.h"
#include "vouchers/cheque_book.h"

namespace qorb::vouchers {

/// The particulars of a post-dated cheque, as the entry window and the modification window both show them.
class ChequeForm : public ChildWindow {
protected:
    ChequeForm(Session& session, const QString& name, const QString& title);

    void arrange(const std::vector<Field>& lastFields, const Item& buttonRow);
    /// Gives the button the checks of a cheque, and hands the typed one to `store` on a click.
    void storeWith(Button& button, std::function<void(Cheque)> store);
    /// Clears what differs from one cheque of a party to the next.
    void clearDescriptionAndAmount();

    TextBox txtVoucherType{"txtVoucherType", 100};
    TextBox txtVoucherNo{"txtVoucherNo", 35, DigitsOnlyKey};
    AccountBoxes m_party{session, "cmbPartyName", "mskPartyCode"};
    DateBox mskDate{"mskDate"};
    DateBox mskChequeDate{"mskChequeDate"};
    TextBox txtDesc{"txtDesc", 50, UpperNoQuoteKey};
    TextBox txtAmount{"txtAmount", 11, DecimalKey};
    AccountBoxes m_bank{session, "cmbBankName", "mskBankCode"};
    DropDownList cmbCareOf{"cmbCareOf"};
    parties::AddPartyButton cmdAddParty{session};

private:
    Cheque typedCheque() const;
};

} // namespace qorb::vouchers
