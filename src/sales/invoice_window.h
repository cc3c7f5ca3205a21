#pragma once

#include "parties/party_window.h"
#include "sales/invoice_book.h"
#include "sales/invoice_form.h"

namespace qorb::sales {

/// Enters sales-tax invoices one after another, or loads a stored one to change or delete it.
class frmInvoice : public InvoiceForm {
public:
    explicit frmInvoice(Session& session);

    void openForEntry();
    void openForModification();

private:
    void setUpEntryFrame();
    void setUpLineButtons();
    void setUpInvoiceButtons();
    void setUpFunctionKeys();
    void setUpLoadPanel();

    /// The menu item whose right the window's writes take.
    QString writingItem() const;
    /// Of a write over the invoice, the loaded one included.
    Guard invoiceGuard() const;
    void discardStaged();

    void startOver(Mode mode, const QString& caption);
    void proposeNumber();
    void showLoadPanel();

    void addTypedLine();
    void modifyCurrentLine();
    void checkNetWith(const InvoiceLine& line, double cedRate, qint64 replaced);
    void deleteCurrentLine();
    void finishLine(const QString& message);
    void showStagedLines();
    void dgLoadInvoiceItems();
    void showItemCaption();

    void load();
    void save();
    void remove();
    void print();

    Frame& frOuterInvoice = addFrame("SALE TAX INVOICE", {"frOuterInvoice"});
    Button cmdNewInvoice{"cmdNewInvoice", Picture::New};
    Button cmdNew{"cmdNew", Picture::Add, "ADD ITEM"};
    Button cmdModify{"cmdModify", Picture::Modify, "MODIFY ITEM"};
    Button cmdDelete{"cmdDelete", Picture::Delete, "DELETE ITEM"};
    Grid dgInvoice{"dgInvoice", {}};
    Button cmdModifyInvoice{"cmdModifyInvoice", Picture::Save};
    Button cmdDeleteInvoice{"cmdDeleteInvoice", Picture::Delete};
    parties::AddPartyButton cmdAddParty{session};
    Button cmdPrint{"cmdPrint", Picture::Print};
    DisplayBox txtValueExSaleTax{"txtValueExSaleTax", Qt::AlignHCenter};
    DisplayBox txtSaleTax{"txtSaleTax", Qt::AlignHCenter};
    DisplayBox txtTotalCED{"txtTotalCED", Qt::AlignHCenter};
    DisplayBox txtNetAmount{"txtNetAmount", Qt::AlignHCenter};

    Frame& frOuterInvoiceNo =
        addFrame("MODIFY INVOICE", {"frOuterInvoiceNo", "frTitleVoucher", "lblTitleVoucher"});
    TextBox txtShowInvoiceNo{"txtShowInvoiceNo", 7, DigitsOnlyKey};
    DateBox mskDateModifyInvoice{"mskDateModifyInvoice"};
    ComboBox cmbModifyTitleName{"cmbModifyTitleName", 30};
    Button cmdInvoiceNoOkay{"cmdInvoiceNoOkay", Picture::Okay};
    Button cmdInvoiceNoCancel{"cmdInvoiceNoCancel", Picture::Cancel};

    /// The stored invoice that is being changed.
    std::optional<LoadedInvoice> m_loaded;
    /// The line last added or picked, which Modify and Delete act on; 0 for none.
    qint64 LineSrNo = 0;
    /// The invoice that Print prints.
    qint64 SavedInvoiceNo = 0;
};

} // namespace qorb::sales
