#pragma once

#include "platform/report/layout.h"

namespace qorb::orders {

/// Over the view OtherServices, month by month.
report::Layout crOtherServicesRegister();

} // namespace qorb::orders
