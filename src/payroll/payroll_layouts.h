#pragma once

#include "core/report_run.h"
#include "payroll/salary_book.h"

namespace qorb::payroll {

/// crEmployeeList
ReportRun employeeListRun();
/// crEmployeeSalary
ReportRun salarySheetRun(const SheetKey& sheet);

} // namespace qorb::payroll
