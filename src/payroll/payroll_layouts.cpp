/*
 * Describes the employee list and the salary sheet as data for the report engine. Each run
 * function joins a layout to its source and caption, and the salary sheet adds a formula that
 * picks the sheet.
 */
#include "payroll/payroll_layouts.h"

namespace qorb::payroll {
namespace {

using namespace report;

// The order starts with Status because the groups are made from it: the lines of one status have
// to stand together to share one total.
Layout crEmployeeList() {
    return {
        .name = "crEmployeeList",
        .title = "EMPLOYEE LIST",
        .order = {"Status", "EmployeeName"},
        .columns = {serial(), text("CODE", "EmployeeCode", 22), text("EMPLOYEE NAME", "EmployeeName"),
                    date("IN DATE", "InDate", 22), date("INC.DATE", "IncrementDate", 22),
                    quantity("SALARY", "Salary", 27).totalled()},
        .groups = {{"{Status}", "{Status}", "TOTAL {Status}"}},
    };
}

// The widths depend on the key limits in PayBoxes, so a longer box there needs a wider column
// here. Totals need more room than lines: a hundred salaries of 999,999,999 make 99,999,999,900,
// eleven digits instead of nine.
Layout crEmployeeSalary() {
    return {
        .name = "crEmployeeSalary",
        .title = "EMPLOYEE SALARY",
        .subtitle = "Voucher # {VoucherNo} dated {VDate:date}",
        .orientation = Orientation::Landscape,
        .order = {"EmployeeName"},
        // A hundred lines of the largest figures that the window takes: a salary and an advance of nine
        // digits, an overtime amount of ten, and days typed with nine characters or proposed with five
        // decimals.
        .columns = {serial(), text("CODE", "EmployeeCode", 19), text("NAME", "EmployeeName"),
                    quantity("SALARY", "EmployeeSalary", 23).totalled(), quantity("TIME", "OverTime", 14),
                    quantity("H.DAYS", "Holidays", 15), quantity("DAYS", "OverDays", 22),
                    quantity("OT.AMOUNT", "OTAmount", 24.5).totalled(),
                    quantity("TOTAL", "TotalSalary", 27).totalled(),
                    quantity("ADVANCE", "Advance", 23).totalled(),
                    quantity("BALANCE", "Balance", 25.5).totalled(), blank("SIGNATURE", 30)},
        .ruledTable = true,
        .foot = {signatures({"PREPARED BY", "CHECKED BY", "APPROVED BY"})},
    };
}

} // namespace

ReportRun employeeListRun() {
    return {.layout = crEmployeeList(), .source = "EmployeeList", .caption = "EMPLOYEE LIST"};
}

ReportRun salarySheetRun(const SheetKey& sheet) {
    // The values fill the question marks by position, so the date goes first, unlike in SheetKey.
    return {.layout = crEmployeeSalary(),
            .source = "EmployeeSalary",
            .caption = "EMPLOYEE SALARY",
            .formula = formula("{EmployeeSalary.VDate}=? and {EmployeeSalary.VoucherNo}=?",
                               {sheet.date, sheet.number})};
}

} // namespace qorb::payroll
