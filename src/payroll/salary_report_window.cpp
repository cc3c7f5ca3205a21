/*
 * Looks up a salary sheet by the number and date typed in and, if the lookup is not refused, runs
 * its report; a refused one leaves the window open with its boxes as they were.
 */
#include "payroll/salary_report_window.h"

#include "payroll/payroll_layouts.h"

namespace qorb::payroll {

frmEmployeeSalaryReport::frmEmployeeSalaryReport(Session& session)
    : ChildWindow(session, "frmEmployeeSalaryReport", "VIEW EMPLOYEE SALARY") {
    txtVoucherNo.setFixedWidth(mskDate.width());
    addFrame("VIEW EMPLOYEE SALARY")
        .setContent(column({
            fields({{"VOUCHER #:", txtVoucherNo}, {"DATE:", mskDate}}, 2),
            buttons({cmdReport, cmdCancel}),
        }));
    cmdReport.onClick({validDate(mskDate)}, [this] { showSheet(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmEmployeeSalaryReport::openForToday() {
    mskDate.setDate(QDate::currentDate());
    open();
    txtVoucherNo.focus();
}

void frmEmployeeSalaryReport::showSheet() {
    // There is no box for the type, so the key takes salarySheetType.
    const SheetKey sheet{salarySheetType, txtVoucherNo.whole(), mskDate.date()};
    if (refused(findSheet(db(), sheet)))
        return;
    txtVoucherNo.focus();
    runReport(session, salarySheetRun(sheet));
}

} // namespace qorb::payroll
