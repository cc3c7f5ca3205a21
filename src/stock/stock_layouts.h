#pragma once

#include "platform/report/layout.h"

namespace qorb::stock {

/// Bill by bill, with the tax, freight and net amount that each has posted.
report::Layout crPurchaseRegister();
report::Layout crItemCoding();
/// The consumables of one brand, type by type. The run sets the text object TitleText.
report::Layout crStockReport();

} // namespace qorb::stock
