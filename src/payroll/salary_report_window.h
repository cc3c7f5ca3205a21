/*
 * Boxes and buttons are members that the constructor wires once, so openForToday() only sets the
 * date, and showSheet() reads them when cmdReport is clicked.
 */
#pragma once

#include "core/child_window.h"

namespace qorb::payroll {

/// Prints a stored salary sheet.
class frmEmployeeSalaryReport : public ChildWindow {
public:
    explicit frmEmployeeSalaryReport(Session& session);

    void openForToday();

private:
    void showSheet();

    TextBox txtVoucherNo{"txtVoucherNo", 9, DigitsOnlyKey};
    DateBox mskDate{"mskDate"};
    Button cmdReport{"cmdReport", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::payroll
