/*
 * Declares the window in which an employee's salary terms are entered or modified. The code box
 * leads: followCode() and loadTerms() fill the other boxes and the hold from it, and save() writes
 * the boxes back.
 */
#pragma once

#include "core/child_window.h"
#include "payroll/employee_book.h"

namespace qorb::payroll {

/// Puts an account on the payroll, or changes an employee's salary, dates and status.
class frmSalary : public ChildWindow {
public:
    explicit frmSalary(Session& session);

    // Shows save and cancel in New, modify and delete in Modify.
    void openIn(Mode mode);

private:
    using Writer = Outcome<> (*)(db::Connection&, const Employee&);

    void arrange();
    void followCode();
    void loadTerms(const Employee& missing);
    void showTerms(const Employee& employee);
    void startAfresh();
    // `writer` is addEmployee() or modifyEmployee(), whose equal signatures let one function serve
    // both buttons.
    void save(const Guard& guard, Writer writer, const QString& completion);

    ComboBox cmbEmployeeName{"cmbEmployeeName", 50};
    CodeBox mskEmployeeCode{"mskEmployeeCode"};
    TextBox txtSalary{"txtSalary", 9, DigitsOnlyKey};
    DateBox mskInDate{"mskInDate"};
    DateBox mskIncrementDate{"mskIncrementDate"};
    DropDownList cmbStatus{"cmbStatus", employeeStatuses};
    Button cmdNew{"cmdNew", Picture::Save};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
    Button cmdOkayVoucher{"cmdOkayVoucher", Picture::Okay};
    Button cmdModify{"cmdModify", Picture::Modify};
    Button cmdDelete{"cmdDelete", Picture::Delete};
    Grid dgVoucher;
    /// In MODIFY, the employee shown, as loaded.
    HeldDocument m_held;
};

} // namespace qorb::payroll
