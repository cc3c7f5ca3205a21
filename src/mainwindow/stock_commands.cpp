#include "mainwindow/commands.h"
#include "stock/closing_stock_window.h"
#include "stock/employee_stock_window.h"
#include "stock/purchase_register_window.h"
#include "stock/purchase_window.h"
#include "stock/stock_report_window.h"

namespace qorb {
namespace {

template <class Window, stock::VoucherForm::Action action>
void opensFor(Session& session) {
    session.window<Window>().openFor(action);
}

} // namespace

Commands stockCommands() {
    using namespace stock;
    using enum VoucherForm::Action;
    return {
        {"mnuEnterItemCoding", opens<frmItemCoding>},
        {"mnuModifyItemCoding", opens<frmModifyItemCoding>},
        {"mnuViewItemCoding", showItemList},

        {"mnuSEnterStock", opensFor<frmStock, Save>},
        {"mnuSModifyStock", opensFor<frmStock, Modify>},
        {"mnuDeletePurchaseStock", opensFor<frmStock, Delete>},
        {"mnuEnterClosingStock", opensFor<frmClosingStock, Save>},
        {"mnuModifyClosingStock", opensFor<frmClosingStock, Modify>},
        {"mnuDeleteClosingStock", opensFor<frmClosingStock, Delete>},
        {"mnuViewPurchaseRegister", opens<frmPurchaseRegister>},

        // The menu does not show these.
        {"mnuSEmployeeStock", [](Session& session) { session.window<frmEmployeeStock>().openOnInk(); }},
        {"mnuSPrintStock", opens<frmStockPrint>},
        {"mnuSEmployeeStockFinished", opensWith(&frmEmployeeStockFinished::openOnAllAccounts)},
        {"mnuSViewEmployeeStock", opensWith(&frmStockSearch::openOnEmployeeStock)},
    };
}

} // namespace qorb
