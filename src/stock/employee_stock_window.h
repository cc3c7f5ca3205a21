#pragma once

#include "stock/consumable_controls.h"

namespace qorb::stock {

/// What issuing consumables to an employee and recording their use have in common.
class MovementForm : public ChildWindow {
public:
    /// Every opening starts from ink; the other boxes keep what they hold.
    void openOnInk();

protected:
    MovementForm(Session& session, const QString& name, const QString& caption, Holder source,
                 const QString& actionCaption);

    void arrange(ComboBox& employeeName, QWidget& employeeCode);
    Movement typedMovement(const ComboBox& employeeName) const;

    Check employeeFilled(ComboBox& employeeName);
    Check brandAndTypeFilled();
    Check unitsAndDateFilled();

    KindOptions m_kinds{KindPanel::Entry};
    DropDownList cmbBrandName{"cmbBrandName"};
    DropDownList cmbType{"cmbType"};
    BrandLists m_brands;
    KindButtons m_actions;

private:
    TextBox txtUnits{"txtUnits", 50, DigitsOnlyKey};
    DateBox mskDate{"mskDate"};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

/// Issues consumables from the store to an employee.
class frmEmployeeStock : public MovementForm {
public:
    explicit frmEmployeeStock(Session& session);

private:
    void ValidateStockIssue();
    void issue();

    ComboBox cmbPartyName{"cmbPartyName"};
    CodeBox mskPartyCode{"mskPartyCode"};
};

/// Records what an employee has used up.
class frmEmployeeStockFinished : public MovementForm {
public:
    explicit frmEmployeeStockFinished(Session& session);

    void openOnAllAccounts();

private:
    void ValidateStockUse();
    void use();

    EmployeeLists m_employee{session};
};

} // namespace qorb::stock
