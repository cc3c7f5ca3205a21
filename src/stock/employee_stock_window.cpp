/*
 * Moves consumables from the store to an employee, or off an employee's stock, through two windows
 * built on one form. The form owns the kind, brand, type, units and date boxes, while each window
 * brings its own employee boxes and calls arrange() with them. A click on the action button
 * validates the boxes, gathers them into a Movement and passes it to write() with the book
 * function that carries it out. The outcome of validation travels through
 * session.gStockEntryValid.
 */
#include "stock/employee_stock_window.h"

namespace qorb::stock {

// m_brands and m_actions hook into the kind options and the brand box while they are being built,
// so those must stay declared above them in the class.
MovementForm::MovementForm(Session& session, const QString& name, const QString& caption, Holder source,
                           const QString& actionCaption)
    : ChildWindow(session, name, caption), m_brands(session, source, m_kinds, cmbBrandName, cmbType),
      m_actions(session, m_kinds, Picture::Save, actionCaption) {
    txtUnits.setFixedWidth(mskDate.width());
    // The window is only hidden, so its boxes still hold their contents at the next opening.
    cmdCancel.onClick([this] { hide(); });
}

// The employee boxes are members of the derived window and do not exist yet while the base
// constructor runs. So each derived constructor has to call this itself. The reference to the name
// box is kept for later activations.
void MovementForm::arrange(ComboBox& employeeName, QWidget& employeeCode) {
    addFrame("EMPLOYEE STOCK", {"frOuterStock"})
        .setContent(column({m_kinds.arranged("frChk", 2),
                            panel("Frame6", fields({{"EMPLOYEE NAME :", employeeName},
                                                    {"EMPLOYEE CODE :", employeeCode},
                                                    {"BRAND NAME :", cmbBrandName},
                                                    {"TYPE/COLOUR :", cmbType},
                                                    {"UNITS :", txtUnits},
                                                    {"STOCK DATE :", mskDate}})),
                            m_actions.arranged("frButton", cmdCancel)}),
                    480);
    onActivate([this, &employeeName] { FillPartyCombo(session, employeeName); });
}

void MovementForm::openOnInk() {
    m_kinds.choose(inkKind);
    // Ink may be the chosen kind already, and choosing it again need not count as a change, so the
    // brands are listed here in any case.
    m_brands.FillBrandCombo();
    open();
}

Movement MovementForm::typedMovement(const ComboBox& employeeName) const {
    return {m_brands.chosen(), employeeName.text(), txtUnits.whole(), mskDate.date()};
}

Check MovementForm::employeeFilled(ComboBox& employeeName) {
    return filled(employeeName, "Employee name is missing, please select employee name");
}

// Bundles two checks into one, so that a window can place them as a unit in its own list. The
// boxes are read when the check runs, not when it is made.
Check MovementForm::brandAndTypeFilled() {
    return [this] {
        return allPass({filled(cmbBrandName, brandMissing),
                        filled(cmbType, "Type/Colour is missing, please type/colour")});
    };
}

Check MovementForm::unitsAndDateFilled() {
    return [this] {
        return allPass({filled(txtUnits, "Unit is missing, please enter units"), validDate(mskDate)});
    };
}

// frmEmployeeStock

frmEmployeeStock::frmEmployeeStock(Session& session)
    : MovementForm(session, "frmEmployeeStock", "EMPLOYEE STOCK", Holder::Store, "ISSUE") {
    arrange(cmbPartyName, mskPartyCode);
    keepInStep(session, cmbPartyName, mskPartyCode);
    // The store's brands do not depend on the employee, so the kind alone decides the list.
    m_kinds.onChosen([this] { m_brands.FillBrandCombo(); });
    m_actions.onClick([this] { issue(); });
}

// Both windows write the same session flag, so it speaks for this window only directly after this
// call.
void frmEmployeeStock::ValidateStockIssue() {
    session.gStockEntryValid = allPass(
        {brandAndTypeFilled(), employeeFilled(cmbPartyName),
         filled(mskPartyCode, "Employee code is missing, please enter employee code"), unitsAndDateFilled()});
}

void frmEmployeeStock::issue() {
    ValidateStockIssue();
    if (!session.gStockEntryValid)
        return;
    // The boxes are read once, before the write, so what is stored and what the message names come
    // from the same values.
    const Movement movement = typedMovement(cmbPartyName);
    write(
        {.menuItem = "mnuSEmployeeStock"},
        [&] { return IssueStockToEmployee(db(), movement, session.stamp()); },
        [this, kind = movement.consumable.kind] {
            inform(kind + " stock has sended to employee successfully");
        });
}

// frmEmployeeStockFinished

frmEmployeeStockFinished::frmEmployeeStockFinished(Session& session)
    : MovementForm(session, "frmEmployeeStockFinished", "EMPLOYEE STOCK FINISHED", Holder::Employees,
                   "USED") {
    arrange(m_employee.cmbPartyName, m_employee.cmbPartyCode);
    // Reads the employee code at the moment a kind is chosen, so the list shows the brands of
    // whoever is selected then.
    m_kinds.onChosen([this] { m_brands.FillEmployeeBrandCombo(m_employee.cmbPartyCode.text()); });
    m_actions.onClick([this] { use(); });
}

// The code is not checked here; UseEmployeeStock finds the account by the name.
void frmEmployeeStockFinished::ValidateStockUse() {
    session.gStockEntryValid =
        allPass({employeeFilled(m_employee.cmbPartyName), brandAndTypeFilled(), unitsAndDateFilled()});
}

void frmEmployeeStockFinished::use() {
    ValidateStockUse();
    if (!session.gStockEntryValid)
        return;
    const Movement movement = typedMovement(m_employee.cmbPartyName);
    // No stamp is passed, since a use raises Issue on an existing batch and adds no row that would
    // carry one.
    write(
        {.menuItem = "mnuSEmployeeStockFinished"}, [&] { return UseEmployeeStock(db(), movement); },
        [this] { inform("Stock information has updated successfully"); });
}

void frmEmployeeStockFinished::openOnAllAccounts() {
    // The accounts come first because choosing ink can set off the reaction that reads the
    // employee code.
    m_employee.listAllAccounts(db());
    openOnInk();
}

} // namespace qorb::stock
