#pragma once

#include "core/period_window.h"
#include "sales/document_book.h"
#include "sales/print_runs.h"

namespace qorb::sales {

/// Finds and prints the invoices, purchase orders and delivery challans of the current trading title.
class frmInvoiceGenerate : public PeriodWindow {
public:
    explicit frmInvoiceGenerate(Session& session);

    void openForTaxInvoices();
    /// Offers the invoice with balance as well.
    void openForInvoices();
    void openForPurchaseOrders();
    void openForDeliveryChallans();

private:
    /// What an option prints.
    struct Choice {
        OptionButton& option;
        DocumentKind kind;
        report::Layout (*layout)();
        ReportRun (*run)(const Session&, const DocumentToPrint&);
        /// 0 for one copy without a copy word.
        int copies;
        /// Whose layouts these are: without the right to it the option is disabled, whichever item opened the
        /// window.
        const char* menuItem;
    };

    std::vector<Choice> allChoices();
    const Choice& chosen() const;
    const Choice& choiceOf(const OptionButton& option) const;
    TextBox& numberBox();

    void arrange();
    void setUpCaptions();
    void ResetReportOptions();
    void openWith(std::initializer_list<OptionButton*> enabled);

    void search();
    void pick(const Row& document);
    bool hasNumber();
    void view();

    Frame& frOuter = addFrame("SALE TAX INVOICE / BILL");
    OptionButton optSaleTaxInvoice{"optSaleTaxInvoice", "SALE TAX INVOICE", true};
    OptionButton optSaleTaxInvoiceDW{"optSaleTaxInvoiceDW", "SALE TAX INVOICE WITH DTRE / KG"};
    OptionButton optInvoice{"optInvoice", "INVOICE"};
    OptionButton optInvoiceWithBalance{"optInvoiceWithBalance", "INVOICE WITH BALANCE"};
    OptionButton optBill{"optBill", "BILL"};
    OptionButton optInvoiceWithSalesTax{"optInvoiceWithSalesTax", "INVOICE WITH SALE TAX"};
    OptionButton optPurchaseOrder{"optPurchaseOrder", "PURCHASE ORDER"};
    OptionButton optPurchaseOrderWithoutRate{"optPurchaseOrderWithoutRate", "PURCHASE ORDER WITHOUT RATE"};
    OptionButton optDeliveryChallan{"optDeliveryChallan", "DELIVERY CHALLAN"};
    OptionButton optDeliveryChallanByDemandNo{"optDeliveryChallanByDemandNo",
                                              "DELIVERY CHALLAN ORDER BY DEMAND #"};
    Label Label5{"Label5", "PARTY NAME:"};
    ComboBox cmbPartyName{"cmbPartyName"};
    Label Label3{"Label3", "DATE FROM:"};
    Label Label4{"Label4", "DATE TO:"};
    Label lblInvoice{"lblInvoice", "INVOICE #:"};
    TextBox txtInvoiceNo{"txtInvoiceNo", 100, DigitsOnlyKey};
    Label lblChallan{"lblChallan", "CHALLAN #:"};
    TextBox txtChallanNo{"txtChallanNo", 100};
    Label Label2{"Label2", "DATE:"};
    DateBox mskDate{"mskDate"};
    Label lblCareOf{"lblCareOf", "STAMP:"};
    DropDownList cmbStamp{"cmbStamp", {"PROPRIETOR", "ACCOUNTANT"}};
    Grid dg{"dg", {}};
    Button cmdSearch{"cmdSearch", Picture::Search};
    Button cmdView{"cmdView", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};

    const std::vector<Choice> m_choices = allChoices();
    /// What the grid lists; the option may have changed since.
    DocumentKind m_listedKind = DocumentKind::Invoice;
};

} // namespace qorb::sales
