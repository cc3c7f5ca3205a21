#pragma once

#include "core/child_window.h"
#include "payroll/pay_boxes.h"

namespace qorb::payroll {

/// Enters and changes a salary sheet. Every line is stored as soon as it is added, modified or deleted.
class frmEmployeeSalary : public ChildWindow {
public:
    explicit frmEmployeeSalary(Session& session);

    void openForNewSheet();
    void openForModification();

private:
    void arrangeSheet();
    void setUpSheet();
    void setUpPrompt();

    /// Before a menu item sets the window up anew: finds out about a line whose answer was lost.
    void settleLostLine();
    void load();
    void showSheet(const SheetKey& sheet);
    void showLines(Rows lines);
    void followEmployee();
    void pick(const Row& line);
    void setPickedLine(std::optional<qint64> srNo);
    /// Of each write into the sheet: the right of the menu item that opened the window, over the sheet held.
    Guard guard() const;
    void add();
    void modify();
    void remove();

    Frame& frOuter = addFrame("EMPLOYEE SALARY");
    DropDownList cmbVoucherType{"cmbVoucherType", {salarySheetType}};
    DisplayBox txtVoucherNo{"txtVoucherNo", Qt::AlignLeft};
    DateBox mskDate{"mskDate"};
    ComboBox cmbEmployeeName{"cmbEmployeeName", 50};
    DisplayBox txtEmployeeCode{"txtEmployeeCode", Qt::AlignLeft};
    PayBoxes m_pay{session.settings};
    Button cmdNew{"cmdNew", Picture::Add};
    Button cmdModify{"cmdModify", Picture::Modify};
    Button cmdDelete{"cmdDelete", Picture::Delete};
    Grid dgVoucher;
    DisplayBox txtTotal{"txtTotal"};
    DisplayBox txtBalance{"txtBalance"};
    Button cmdPrint{"cmdPrint", Picture::Print};
    Button cmdCancel{"cmdCancel", Picture::Cancel};

    Frame& frOuterVoucherNo = addFrame("MODIFY SALARY", {"frOuterVoucherNo", "frVoucherNo", "lblVoucherNo"});
    DropDownList cmbModifyVoucherType{"cmbModifyVoucherType", {salarySheetType}};
    TextBox txtShowVoucherNo{"txtShowVoucherNo", 9, DigitsOnlyKey};
    DateBox mskDateModifyVoucher{"mskDateModifyVoucher"};
    Button cmdVoucherNoOkay{"cmdVoucherNoOkay", Picture::Okay};
    Button cmdVoucherNoCancel{"cmdVoucherNoCancel", Picture::Cancel};

    /// Where the sheet's lines are stored, whatever the date box says; nothing while it has none.
    std::optional<SheetKey> m_stored;
    /// The sheet as loaded, or as last written here.
    HeldDocument m_held;
    std::optional<qint64> m_pickedLine;
    /// The menu item that the window was opened by.
    QString m_menuItem = "mnuUEmployeeSalary";
};

} // namespace qorb::payroll
