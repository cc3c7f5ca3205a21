#pragma once

#include "platform/report/layout.h"

namespace qorb::sales {

// Over the view SaleTaxInvoice, with the text objects CopyText, FirmNameText, StampText, BlankText1 and
// BlankText2.
report::Layout crSalesTaxInvoice();
/// With the DTRE number and the weights.
report::Layout crSalesTaxInvoiceDW();
report::Layout crInvoiceWithSalesTax();

// Over the view Bill. The two invoices have the text object CopyText.
report::Layout crInvoice();
report::Layout crInvoiceWithBalance();
report::Layout crBill();

} // namespace qorb::sales
