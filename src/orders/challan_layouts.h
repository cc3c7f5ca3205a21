#pragma once

#include "platform/report/layout.h"

namespace qorb::orders {

/// Over the view DeliveryChallan, with the text objects CopyText, BlankText1 and BlankText2.
report::Layout crDeliveryChallan();
/// The same with its lines in the order of their demand numbers.
report::Layout crDeliveryChallanByDemandNo();

} // namespace qorb::orders
