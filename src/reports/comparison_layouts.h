#pragma once

#include "platform/report/layout.h"

// A year's months side by side. The run sets the text object YearText.

namespace qorb::reports {

report::Layout crMonthlyExpenseReport();
report::Layout crMonthlyProfitAndLossReport();

} // namespace qorb::reports
