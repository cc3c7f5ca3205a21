#pragma once

#include "platform/report/layout.h"

namespace qorb::orders {

/// Over the view PurchaseOrder, with the text objects PONoText and PODateText.
report::Layout crPurchaseOrder();
/// The same for those who are not to see the prices.
report::Layout crPurchaseOrderWithoutRate();

} // namespace qorb::orders
