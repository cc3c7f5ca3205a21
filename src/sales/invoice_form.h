#pragma once

#include "core/child_window.h"
#include "orders/numbered_lines.h"
#include "sales/invoice_line_book.h"
#include "sales/pick_list_book.h"

namespace qorb::sales {

/// A list that only code chooses from. It takes the focus, but no typing and no pick.
class LockedList : public ComboBox {
public:
    explicit LockedList(const QString& name);

    void showPopup() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

/// The entry boxes of the invoice window, and the look-ups that lead from the party to its order, its challan
/// and the delivered line.
class InvoiceForm : public ChildWindow {
protected:
    explicit InvoiceForm(Session& session);

    /// The boxes in two columns; `besideNumber` stands next to the invoice number.
    Item entryBoxes(Button& besideNumber);

    InvoiceKey typedKey() const;
    InvoiceHeader typedHeader() const;
    InvoiceLine typedLine() const;

    void showKey(const InvoiceKey& key);
    /// Shows a staged line as it is: the look-ups rest until another delivery is chosen.
    void showLine(const Row& staged);
    void CalculateLineAmounts();
    void clearAmounts();
    /// Empties the boxes that the next invoice is unlikely to share.
    void clearForNextInvoice();
    /// Fills the description lists anew, with nothing chosen.
    void reloadDescriptions();

    DropDownList cmbTitleName{"cmbTitleName"};
    DateBox mskDate{"mskDate"};
    TextBox txtInvoiceNo{"txtInvoiceNo", 7, DigitsOnlyKey};
    ComboBox txtTermOfSale{"txtTermOfSale", 50, UpperNoQuoteKey};
    TextBox txtRateOfSaleTax = numberBox("txtRateOfSaleTax");
    TextBox txtFurtherTax = numberBox("txtFurtherTax");
    TextBox txtCED = numberBox("txtCED");
    TextBox txtDTRE{"txtDTRE", 20, UpperNoQuoteKey};
    ComboBox cmbPartyName{"cmbPartyName", 50};
    DisplayBox txtPartyCode{"txtPartyCode"};
    ComboBox cmbPartyPONo{"cmbPartyPONo", 50, UpperNoQuoteKey};
    ComboBox cmbChallanNo{"cmbChallanNo", 50};
    TextBox txtGateEntryNo{"txtGateEntryNo", 20, DigitsOnlyKey};
    CheckBox chkInvoiceDesc{"chkInvoiceDesc", "INVOICE DESC"};
    ComboBox cmbDescSrNo{"cmbDescSrNo", 100, UpperNoQuoteKey};
    LockedList cmbDesc{"cmbDesc"};
    TextBox txtInvoiceDesc{"txtInvoiceDesc", 30, UpperNoQuoteKey};
    TextBox txtDescCode{"txtDescCode", 30, UpperNoQuoteKey};
    TextBox txtWeight = numberBox("txtWeight");
    ComboBox cmbDemandNo{"cmbDemandNo", 50};
    TextBox txtQuantity = numberBox("txtQuantity");
    TextBox txtType{"txtType", 6, LettersUpperKey};
    TextBox txtRate{"txtRate", 6, DecimalKey};
    TextBox txtPrice{"txtPrice", 14, DecimalKey};

private:
    static TextBox numberBox(const QString& name) { return TextBox(name, Typing().maxLength, DecimalKey); }

    void setUpBoxes();
    void setUpLookUps();
    void setUpDescriptions();

    Delivery chosenDelivery() const;
    void LoadTermsOfSale();
    void loadDescriptions();
    void LoadChallanDescriptions();
    void LoadInvoiceDescriptions();
    void followNumberedLine();
    void lookUpRateAndQuantity();
    void dgLoadInvoiceDesc();

    PartySearchGrid dgSearch{*this, session, "dgSearch"};
    /// The challan lines that the items of cmbDescSrNo stand for; none while it lists invoiced descriptions.
    orders::NumberedLines m_challanLines;
    // What the boxes that these lookups fill were last filled for. Passing the boxes that the lookups follow
    // again, as after a refusal further up, must keep what the clerk has typed over their results since.

    /// That of the rate and the quantity.
    std::optional<Delivery> m_ratedDelivery;
    /// The description that the short description was taken from.
    std::optional<QString> m_shortenedDescription;
    /// The term of sale that the description code was looked up for.
    std::optional<QString> m_codedTermOfSale;
};

} // namespace qorb::sales
