/*
 * Runs one window over tblEmployeeInfo in two modes, with the mode kept in session.gSalaryMode. In
 * Modify, a change of the code goes through followCode(), loadTerms() and showTerms(), which renew
 * the boxes and m_held together, so the row held belongs to the employee shown. Both save buttons
 * share save(), which hands the typed values to addEmployee() or modifyEmployee() and afterwards
 * clears the boxes and reads the grid again.
 */
#include "payroll/employee_window.h"

#include "platform/forms/function_key.h"

namespace qorb::payroll {
namespace {

std::vector<GridColumn> employeeColumns() {
    return {{"SrNo", ".", 0},
            {"EmployeeName", "EMPLOYEE NAME", 3400},
            {"Salary", "SALARY", 1000, Format::Quantity},
            {"InDate", "IN DATE", 1100, Format::Date, Qt::AlignHCenter},
            {"IncrementDate", "INC.DATE", 1100, Format::Date},
            {"Status", "STATUS", 1000}};
}

} // namespace

frmSalary::frmSalary(Session& session)
    : ChildWindow(session, "frmSalary", "EMPLOYEE MONTHLY SALARY"),
      dgVoucher("dgVoucher", employeeColumns(), "EMPLOYEE SALARY") {
    arrange();
    // Comes before followCode() is attached to the code box, so this first clearing does not load
    // anything.
    startAfresh();
    onActivate([this] { cmbEmployeeName.setItems(postableAccountNames(db()), cmbEmployeeName.text()); });
    keepInStep(session, cmbEmployeeName, mskEmployeeCode, UnknownCode::ClearsNameWhenLeft);
    mskEmployeeCode.onChange([this] { followCode(); });
    offerLines(*this, *this, dgVoucher);
    dgVoucher.onPick([this](const Row& row) {
        const Employee listed = employeeOf(row);
        mskEmployeeCode.setText(listed.code);
        // In New, followCode() does nothing, so this call is what fills the boxes. In Modify it
        // follows the load that a new code sets off, and it falls back on the row as listed when
        // the employee is no longer stored.
        loadTerms(listed);
        txtSalary.focus();
    });

    // The name is not among the checks, since recordOf() takes it from the account with the code.
    const std::vector<Check> fieldsFilled{
        complete(mskEmployeeCode, "Employee code is missing, please enter employee code"),
        filled(txtSalary, "Salary is missing, please enter salary"), validDate(mskInDate),
        validDate(mskIncrementDate)};
    cmdNew.onClick(fieldsFilled, [this] {
        save({.menuItem = "mnuPEmployeeMonthlySalary"}, addEmployee,
             "Employee salary has saved successfully");
    });
    cmdModify.onClick(fieldsFilled, [this] {
        // The hold is passed on here and not by cmdNew, because a new employee has no stored row
        // to write over.
        save({.menuItem = "mnuEModifyMonthlySalary", .held = {&m_held}}, modifyEmployee,
             "Employee salary has modified successfully");
    });
    cmdDelete.onClick(fieldsFilled,
                      [this] { refuse({"Sorry, employee code can not be deleted due to data security."}); });
    cmdCancel.onClick([this] { unload(); });
}

void frmSalary::arrange() {
    txtSalary.setFixedWidth(mskInDate.width());
    txtSalary.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dgVoucher.setMinimumHeight(300);
    addFrame("EMPLOYEE MONTHLY SALARY")
        .setContent(column({
                        fields({{"EMPLOYEE NAME:", cmbEmployeeName, 2},
                                {"EMPLOYEE CODE:", mskEmployeeCode},
                                {"SALARY:", txtSalary},
                                {"IN DATE:", mskInDate},
                                {"INCREMENT DATE:", mskIncrementDate},
                                {"STATUS:", cmbStatus}},
                               2),
                        buttons({cmdNew, cmdCancel, cmdOkayVoucher, cmdModify, cmdDelete}),
                        dgVoucher,
                    }),
                    700);
    cmbStatus.setFixedWidth(mskInDate.width());
}

// The exchange stores the new mode before followCode() reads it. Going from New to Modify with a
// complete code therefore loads the stored terms, while going from Modify to New leaves the boxes
// as they are.
void frmSalary::openIn(Mode mode) {
    // What was typed for a new employee is not what is stored of the one with that code.
    if (std::exchange(session.gSalaryMode, mode) != mode && mskEmployeeCode.isComplete())
        followCode();
    dgVoucher.setRows(allEmployees(db()));
    cmdNew.setVisible(mode == Mode::New);
    cmdCancel.setVisible(mode == Mode::New);
    cmdOkayVoucher.hide();
    cmdModify.setVisible(mode == Mode::Modify);
    cmdDelete.setVisible(mode == Mode::Modify);
    open();
    cmbEmployeeName.focus();
}

/// Naming an employee is as good as picking the row, and no employee gets the terms of the one before.
void frmSalary::followCode() {
    if (session.gSalaryMode != Mode::Modify)
        return;
    // The empty code in this fallback makes showTerms() blank the salary.
    loadTerms(Employee{.status = "ACTIVE"});
}

/// Of the employee whose code is shown: what is stored, and else `missing`.
void frmSalary::loadTerms(const Employee& missing) {
    std::optional<LoadedEmployee> loaded = loadEmployee(db(), mskEmployeeCode.text());
    // Replaced even when nothing is found; otherwise the hold of the previous employee would go
    // along with the next save.
    m_held = loaded ? std::move(loaded->held) : HeldDocument();
    showTerms(loaded ? loaded->employee : missing);
}

void frmSalary::showTerms(const Employee& employee) {
    // An empty code means that there is no stored employee. A stored salary of zero is thus passed
    // on as a figure and not as a blank.
    txtSalary.setValue(employee.code.isEmpty() ? Value() : Value(employee.salary));
    mskInDate.setDate(employee.inDate);
    mskIncrementDate.setDate(employee.incrementDate);
    cmbStatus.setText(employee.status);
}

void frmSalary::startAfresh() {
    // In Modify, a cleared code can set off followCode(), which empties the dates and the hold.
    // Today's dates therefore have to be set after this.
    clearAll({&cmbEmployeeName, &mskEmployeeCode});
    m_held = {};
    const QDate today = QDate::currentDate();
    showTerms({.inDate = today, .incrementDate = today, .status = "ACTIVE"});
}

void frmSalary::save(const Guard& guard, Writer writer, const QString& completion) {
    const Employee typed{.code = mskEmployeeCode.text(),
                         .salary = txtSalary.amount(),
                         .inDate = mskInDate.date(),
                         .incrementDate = mskIncrementDate.date(),
                         .status = cmbStatus.text()};
    // The first lambda refers to locals of save(), so it must run before save() returns. The
    // second has its own copy of the text and otherwise needs just the window.
    write(
        guard, [&] { return writer(db(), typed); },
        [this, completion] {
            inform(completion);
            startAfresh();
            dgVoucher.setRows(allEmployees(db()));
            cmbEmployeeName.focus();
        });
}

} // namespace qorb::payroll
