#include "mainwindow/commands.h"
#include "sales/invoice_window.h"
#include "sales/print_window.h"
#include "sales/register_windows.h"
#include "sales/title_windows.h"

namespace qorb {

Commands salesCommands() {
    using namespace sales;
    return {
        {"mnuEnterInvoice", opensWith(&frmInvoice::openForEntry)},
        {"mnuModifyInvoice", opensWith(&frmInvoice::openForModification)},

        {"mnuViewPrintInvoice", opensWith(&frmInvoiceGenerate::openForTaxInvoices)},
        {"mnuViewPrintBill", opensWith(&frmInvoiceGenerate::openForTaxInvoices)},
        {"mnuViewInvoice", opensWith(&frmInvoiceGenerate::openForInvoices)},
        {"mnuViewPurchaseOrder", opensWith(&frmInvoiceGenerate::openForPurchaseOrders)},
        {"mnuViewDeliveryChallan", opensWith(&frmInvoiceGenerate::openForDeliveryChallans)},

        {"mnuViewPrintSaleRegister", opens<frmSaleRegister>},
        {"mnuViewSaleRegisterSummary", opens<frmSaleRegister>},
        {"mnuViewPrintClientDetail", opens<frmClientDetail>},
        {"mnuViewPrintSaleSummary", opens<frmSummary>},

        {"mnuAddTitleName", opens<frmAddTitleName>},
        {"mnuTitleName", opens<frmTitleName>},
    };
}

} // namespace qorb
