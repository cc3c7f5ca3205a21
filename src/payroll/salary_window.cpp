/*
 * Edits one salary sheet line by line, reading the sheet back from the database after each write.
 * openForNewSheet() goes straight to the sheet, while openForModification() first shows a prompt
 * whose answer load() turns into a sheet. m_stored says where the lines on show are stored, m_held
 * is handed to every write, and m_pickedLine is the line that modify() and remove() act on. Those
 * two use m_stored and m_pickedLine without a check, relying on setPickedLine() to enable their
 * buttons only while a line is picked.
 */
#include "payroll/salary_window.h"

#include "payroll/employee_book.h"
#include "payroll/payroll_layouts.h"
#include "platform/forms/function_key.h"

#include <algorithm>

namespace qorb::payroll {
namespace {

// SrNo has a width of 0 but must stay, since pick() finds a line again by it.
std::vector<GridColumn> lineColumns() {
    return {{"SrNo", ".", 0},
            {"EmployeeName", "NAME", 2900, Format::Text, Qt::AlignHCenter},
            {"EmployeeSalary", "SALARY", 1100, Format::Quantity, Qt::AlignHCenter},
            {"OverTime", "TIME", 800, Format::Quantity},
            {"Holidays", "H.DAYS", 800, Format::Quantity, Qt::AlignHCenter},
            {"OverDays", "DAYS", 900, Format::Quantity},
            {"OTAmount", "OT.AMOUNT", 1200, Format::Quantity},
            {"TotalSalary", "TOTAL", 1200, Format::Quantity},
            {"Advance", "ADVANCE", 1200, Format::Quantity},
            {"Balance", "BALANCE", 1200, Format::Quantity}};
}

} // namespace

frmEmployeeSalary::frmEmployeeSalary(Session& session)
    : ChildWindow(session, "frmEmployeeSalary", "EMPLOYEE SALARY"),
      dgVoucher("dgVoucher", lineColumns(), "EMPLOYEE SALARY") {
    arrangeSheet();
    setUpSheet();
    setUpPrompt();
    showOnly(frOuter);
}

void frmEmployeeSalary::arrangeSheet() {
    cmbVoucherType.setFixedWidth(mskDate.width());
    txtVoucherNo.setFixedWidth(mskDate.width());
    txtEmployeeCode.setFixedWidth(mskDate.width());
    dgVoucher.setMinimumHeight(250);
    frOuter.setContent(column({
                           strip({{"VOUCHER TYPE", cmbVoucherType},
                                  {"VOUCHER #", txtVoucherNo},
                                  {"DATE", mskDate},
                                  {"EMPLOYEE NAME", stretched(cmbEmployeeName)},
                                  {"CODE", txtEmployeeCode}}),
                           m_pay.arranged(),
                           buttons({cmdNew, cmdModify, cmdDelete}),
                           dgVoucher,
                           row({spring(), fields({{"TOTAL:", txtTotal}, {"BALANCE:", txtBalance}}, 2)}),
                           buttons({cmdPrint, cmdCancel}),
                       }),
                       860);
}

void frmEmployeeSalary::setUpSheet() {
    onActivate([this] { cmbEmployeeName.setItems(activeEmployeeNames(db()), cmbEmployeeName.text()); });
    cmbEmployeeName.onChange([this] { followEmployee(); });
    offerLines(*this, frOuter, dgVoucher);
    // A line is saved as it is added or modified.
    giveFunctionKey(*this, frOuter, Qt::Key_F9, {&cmdNew, &cmdModify});
    giveFunctionKey(*this, frOuter, Qt::Key_F10, cmdPrint);
    dgVoucher.onPick([this](const Row& line) { pick(line); });

    // The salary is asked for only when there is a code, which followEmployee() fills for an
    // active employee and pick() for a stored line.
    const std::vector<Check> lineFilled{
        openDate(mskDate), filled(cmbEmployeeName, "Employee name is missing, please select employee name"),
        when([this] { return !txtEmployeeCode.isEmpty(); },
             filled(m_pay.txtSalary, "Salary is missing, please enter salary"))};
    cmdNew.onClick(lineFilled, [this] { add(); });
    cmdModify.onClick(lineFilled, [this] { modify(); });
    cmdDelete.onClick([this] { remove(); });
    // The second check dereferences m_stored, so it has to stay behind the first.
    cmdPrint.onClick({require([this] { return m_stored.has_value(); },
                              "There is nothing to print, please add an employee first", cmbEmployeeName),
                      passes([this] { return findSheet(db(), *m_stored); })},
                     [this] { runReport(session, salarySheetRun(*m_stored)); });
    cmdCancel.onClick([this] { unload(); });
}

void frmEmployeeSalary::setUpPrompt() {
    cmbModifyVoucherType.setFixedWidth(mskDateModifyVoucher.width());
    txtShowVoucherNo.setFixedWidth(mskDateModifyVoucher.width());
    frOuterVoucherNo.setContent(column({
        fields({{"VOUCHER TYPE:", cmbModifyVoucherType},
                {"VOUCHER #:", txtShowVoucherNo},
                {"DATE:", mskDateModifyVoucher}}),
        buttons({cmdVoucherNoOkay, cmdVoucherNoCancel}),
    }));
    txtShowVoucherNo.holds("VoucherNo");
    cmdVoucherNoOkay.onClick({validDate(mskDateModifyVoucher)}, [this] { load(); });
    cmdVoucherNoCancel.onClick([this] { unload(); });
}

void frmEmployeeSalary::openForNewSheet() {
    // This comes first because the callback of a lost add() calls showSheet() and
    // showOnly(frOuter), and would otherwise replace what is set up below.
    settleLostLine();
    m_menuItem = "mnuUEmployeeSalary";
    const QString type = cmbVoucherType.text();
    // The number is only a proposal. While it has no lines m_stored stays empty, and the first
    // add() starts the sheet, perhaps under another number.
    showSheet({type, nextSheetNumber(db(), type), QDate::currentDate()});
    setWindowTitle("EMPLOYEE SALARY");
    frOuter.setTitle(windowTitle());
    showOnly(frOuter);
    open();
    mskDate.focus();
}

void frmEmployeeSalary::openForModification() {
    settleLostLine();
    m_menuItem = "mnuPModifyEmployeeSalary";
    showOnly(frOuterVoucherNo);
    mskDateModifyVoucher.setDate(QDate::currentDate());
    setWindowTitle("MODIFY SALARY");
    frOuter.setTitle(windowTitle());
    open();
    txtShowVoucherNo.focus();
}

void frmEmployeeSalary::settleLostLine() {
    // A line whose answer was lost is shown, with a word of it, if it went in; then the menu item's own work
    // begins, which never writes the line again.
    attempt([] {});
}

void frmEmployeeSalary::load() {
    const SheetKey sheet{cmbModifyVoucherType.text(), txtShowVoucherNo.whole(), mskDateModifyVoucher.date()};
    Outcome<HeldDocument> held = holdSheet(db(), sheet);
    // A refusal leaves the prompt on show and m_held unchanged.
    if (refused(held))
        return;
    m_held = *held;
    session.gWorkDate = sheet.date;
    showSheet(sheet);
    showOnly(frOuter);
    // Must follow showSheet(), which puts the focus in the name box.
    dgVoucher.focus();
    sayIfClosed({sheet.date});
}

/// Shows the sheet as it is stored, ready for another line.
void frmEmployeeSalary::showSheet(const SheetKey& sheet) {
    showLines(sheetLines(db(), sheet));
    // Must follow showLines(), as it looks at the grid. A sheet without lines counts as not
    // stored: printing is refused, guard() holds nothing and the next add() starts a sheet.
    // Deleting the last line leads here too.
    m_stored = dgVoucher.rows().empty() ? std::nullopt : std::optional(sheet);
    txtVoucherNo.setValue(sheet.number);
    mskDate.setDate(sheet.date);
    cmbEmployeeName.focus();
    cmbEmployeeName.clear();
    m_pay.clear();
    // A number picked on the former sheet must not reach modify() or remove() for this one.
    setPickedLine({});
}

void frmEmployeeSalary::showLines(Rows lines) {
    Amount total;
    Amount balance;
    // Lines with totals of 12000 and 9500 and balances of 10000 and 9500 give 21500 and 19500.
    // Without lines both boxes are blank instead of showing zero.
    for (const Row& line : lines) {
        total += line["TotalSalary"].amount();
        balance += line["Balance"].amount();
    }
    // In the grid's form, which they sum.
    txtTotal.setText(lines.empty() ? QString() : formatted(total, Format::Quantity));
    txtBalance.setText(lines.empty() ? QString() : formatted(balance, Format::Quantity));
    // Moved from last, because the sums and the tests for emptiness above still need the lines.
    dgVoucher.setRows(std::move(lines));
}

/// Another name begins another line, so a picked line is let go.
void frmEmployeeSalary::followEmployee() {
    setPickedLine({});
    m_pay.clear();
    // A name that is no active employee's, such as one half typed, empties the code and leaves the
    // pay cleared.
    const std::optional<Employee> employee = activeEmployeeNamed(db(), cmbEmployeeName.text());
    txtEmployeeCode.setText(employee ? employee->code : QString());
    if (employee)
        m_pay.show({.salary = employee->salary});
}

void frmEmployeeSalary::pick(const Row& picked) {
    // The sheet is read again with the line, so that what is shown is what is held: another workstation may
    // have changed it since the grid was filled, or this window's last write been refused.
    const qint64 srNo = picked["SrNo"].whole();
    // m_stored is set whenever the grid has rows to pick. The line's number was copied out
    // beforehand, because showLines() replaces the rows that picked may belong to.
    LoadedSheet loaded = loadSheet(db(), *m_stored);
    showLines(std::move(loaded.lines));
    m_held = std::move(loaded.held);
    const auto line =
        std::ranges::find_if(dgVoucher.rows(), [&](const Row& row) { return row["SrNo"].whole() == srNo; });
    // The line is sought by number, as its place may have changed. If it is gone, the grid already
    // shows the sheet without it.
    if (line == dgVoucher.rows().end()) {
        setPickedLine({});
        refuse({"This line is no longer on the sheet, please select the line from the list again"});
        return;
    }
    // The name goes in first: should that run followEmployee(), it would clear the pay and let the
    // line go, so everything else has to come after it.
    cmbEmployeeName.setText((*line)["EmployeeName"].text());
    txtEmployeeCode.setText((*line)["EmployeeCode"].text());
    m_pay.show(payOf(*line));
    m_pay.focusHours(); // what a picked line is mostly changed for
    setPickedLine(srNo);
}

/// Enter runs from the last figure to the first button that is enabled.
void frmEmployeeSalary::setPickedLine(std::optional<qint64> srNo) {
    m_pickedLine = srNo;
    // Adding and modifying are never enabled together, which leaves F9 one button to act on.
    cmdNew.setEnabled(!srNo);
    cmdModify.setEnabled(srNo.has_value());
    cmdDelete.setEnabled(srNo.has_value());
}

Guard frmEmployeeSalary::guard() const {
    Guard guard{.menuItem = m_menuItem};
    // Without a stored sheet m_held may still be that of an earlier one, so it is left out. The
    // guard points to the member itself and must not outlive the window.
    if (m_stored)
        guard.held.push_back(&m_held);
    return guard;
}

void frmEmployeeSalary::add() {
    // Read before the write and copied into the callback, which may run when the boxes already
    // hold something else.
    const SheetKey typed{cmbVoucherType.text(), txtVoucherNo.whole(), mskDate.date()};
    const QString name = cmbEmployeeName.text();
    const Pay pay = m_pay.read();
    // When the answer to the commit is lost, the line is shown by a later action, which has to say so.
    const auto later = std::make_shared<bool>(false);
    // If 41 was typed and 42 saved, a callback that runs during write() only has the renumbering
    // to tell. After an exception the flag is true, and a callback that still comes names the
    // employee and the sheet. The flag is shared because add() has ended by then.
    try {
        write(
            guard(),
            [&] {
                // A stored sheet is found by m_stored, and the date box is passed beside it;
                // otherwise the typed key starts a new sheet.
                return m_stored ? addLine(db(), *m_stored, typed.date, name, pay, session.stamp(), m_held)
                                : startSheet(db(), typed, name, pay, session.stamp(), m_held);
            },
            [this, typed, name, later](const SheetKey& saved) {
                showSheet(saved);
                showOnly(frOuter);
                if (*later)
                    inform(QString("%1 has been saved on salary sheet # %2 of %3")
                               .arg(name)
                               .arg(saved.number)
                               .arg(dateText(saved.date)));
                else
                    informOfRenumbering(typed.number, saved.number);
            });
    } catch (...) {
        *later = true;
        throw;
    }
}

void frmEmployeeSalary::modify() {
    // The box may show another date than m_stored. Both go to modifyLine(), and the key it returns
    // is the one shown.
    const QDate date = mskDate.date();
    const Pay pay = m_pay.read();
    write(
        guard(),
        [&, sheet = *m_stored, srNo = *m_pickedLine] {
            return modifyLine(db(), sheet, date, srNo, pay, session.stamp(), m_held);
        },
        [this](const SheetKey& saved) {
            showSheet(saved);
            dgVoucher.focus();
        });
}

void frmEmployeeSalary::remove() {
    // The box still names the picked line, since changing the name lets the line go.
    if (!confirm(QString("Do you really want to delete %1 from this sheet?").arg(cmbEmployeeName.text())))
        return;
    // A copy is needed: showSheet() takes its key by reference and empties m_stored when no line
    // is left, yet reads the key's number and date after that.
    const SheetKey sheet = *m_stored;
    write(
        guard(), [&, srNo = *m_pickedLine] { return removeLine(db(), sheet, srNo, m_held); },
        [this, sheet] { showSheet(sheet); });
}

} // namespace qorb::payroll
