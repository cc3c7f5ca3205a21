#include "mainwindow/commands.h"
#include "orders/challan_window.h"
#include "orders/delivery_status_window.h"
#include "orders/job_card_window.h"
#include "orders/modify_services_window.h"
#include "orders/order_status_window.h"
#include "orders/order_window.h"
#include "orders/services_register_window.h"
#include "orders/services_window.h"

namespace qorb {

Commands orderCommands() {
    using namespace orders;
    return {
        {"mnuEnterPurchaseOrder", opensWith(&frmPurchaseOrder::openTo, Task::Enter)},
        {"mnuModifyPurchaseOrder", opensWith(&frmPurchaseOrder::openTo, Task::Modify)},
        {"mnuDeletePurchaseOrder", opensWith(&frmPurchaseOrder::openTo, Task::Delete)},
        {"mnuViewPurchaseOrderStatusReport", opens<frmPartyPO>},

        {"mnuEnterDeliveryChallan", opensWith(&frmDeliveryChallan::openTo, Task::Enter)},
        {"mnuModifyDeliveryChallan", opensWith(&frmDeliveryChallan::openTo, Task::Modify)},
        {"mnuDeleteDeliveryChallan", opensWith(&frmDeliveryChallan::openTo, Task::Delete)},
        {"mnuViewDeliveryInvoiceStatusReport", opens<frmStatusReport>},
        {"mnuViewDeliveryChallanSummary", opens<frmStatusReport>},

        {"mnuEnterJobCard", opensWith(&frmJobCard::openTo, Task::Enter)},
        {"mnuModifyJobCard", opensWith(&frmJobCard::openTo, Task::Modify)},
        {"mnuDeleteJobCard", opensWith(&frmJobCard::openTo, Task::Delete)},
        {"mnuViewJobCard", opensWith(&frmJobCard::openTo, Task::View)},

        {"mnuEnterOtherServices", opensWith(&frmOtherServices::openForToday)},
        {"mnuModifyOtherServices", opens<frmModifyOtherServices>},
        {"mnuViewOtherServicesRegister", opens<frmPrintOtherServices>},
    };
}

} // namespace qorb
