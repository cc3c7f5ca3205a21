#pragma once

#include "platform/report/layout.h"

namespace qorb::orders {

/// One card of the view JobCard. What was left empty is ruled for the press to fill in by hand.
report::Layout crJobCard();

} // namespace qorb::orders
