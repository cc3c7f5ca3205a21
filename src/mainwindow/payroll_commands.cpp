#include "mainwindow/commands.h"
#include "payroll/employee_window.h"
#include "payroll/payroll_layouts.h"
#include "payroll/salary_report_window.h"
#include "payroll/salary_window.h"

namespace qorb {

Commands payrollCommands() {
    using namespace payroll;
    return {
        {"mnuPEmployeeMonthlySalary", opensWith(&frmSalary::openIn, Mode::New)},
        {"mnuEModifyMonthlySalary", opensWith(&frmSalary::openIn, Mode::Modify)},
        {"mnuUEmployeeSalary", opensWith(&frmEmployeeSalary::openForNewSheet)},
        {"mnuPModifyEmployeeSalary", opensWith(&frmEmployeeSalary::openForModification)},
        {"mnuEmployeeList", [](Session& session) { runReport(session, employeeListRun()); }},
        {"mnuUViewEmployeeSalary", opensWith(&frmEmployeeSalaryReport::openForToday)},
    };
}

} // namespace qorb
