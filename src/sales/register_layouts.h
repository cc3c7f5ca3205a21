#pragma once

#include "platform/report/layout.h"

// Each is laid over the view of its name. The two registers show the period of txtDateFrom and txtDateTo.

namespace qorb::sales {

/// PartyText names the client.
report::Layout crClientDetail();
report::Layout crSaleRegister();
report::Layout crSaleRegisterSummary();
/// MonthText names the month.
report::Layout crSaleSummary();

} // namespace qorb::sales
