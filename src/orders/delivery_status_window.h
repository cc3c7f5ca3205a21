#pragma once

#include "core/period_window.h"

namespace qorb::orders {

/// Prints the challans of a period: line by line beside the invoices that bill them, or as a summary.
class frmStatusReport : public PeriodWindow {
public:
    explicit frmStatusReport(Session& session);

private:
    void showInvoiceStatus();
    void showSummary();

    OptionButton optDcInvoiceStatus{"optDcInvoiceStatus", "DELIVERY CHALLAN / INVOICE STATUS REPORT", true};
    OptionButton optDc{"optDc", "DELIVERY CHALLAN ALL PARTIES"};
    OptionButton optDcSingleParty{"optDcSingleParty", "DELIVERY CHALLAN SINGLE PARTY"};
    ComboBox cmbPartyName{"cmbPartyName"};
    CodeBox mskPartyCode{"mskPartyCode"};
    Button cmdSearch{"cmdSearch", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::orders
