/*
 * Reads and writes rows of tblEmployeeInfo, one employee at a time by EmployeeCode. Both writers
 * go through recordOf() first, which looks the code up in the chart of accounts and takes the name
 * from there, so the caller's own name is not what gets stored. A failed check comes back as a
 * Refusal that names the field concerned. Single reads end in employeeOf(), and loadEmployee()
 * adds the hold on the row that a later modification writes over.
 */
#include "payroll/employee_book.h"

namespace qorb::payroll {
namespace {

// Employee::name is not read here, so a caller may leave it empty, as frmSalary::save() does.
Outcome<db::Record> recordOf(db::Connection& db, const Employee& employee) {
    const std::optional<Account> account = accountWithCode(db, employee.code);
    if (!account || isGroupAccount(account->code))
        return Refusal{"Employee code not found, please enter correct employee code", "EmployeeCode"};
    return db::Record{{"EmployeeCode", account->code},           {"EmployeeName", account->name},
                      {"Salary", employee.salary.toWhole()},     {"InDate", employee.inDate},
                      {"IncrementDate", employee.incrementDate}, {"Status", employee.status}};
}

} // namespace

Rows allEmployees(db::Connection& db) {
    return db.rows("SELECT * FROM tblEmployeeInfo ORDER BY Status, EmployeeName");
}

Employee employeeOf(const Row& row) {
    return {.code = row["EmployeeCode"].text(),
            .name = row["EmployeeName"].text(),
            .salary = row["Salary"].amount(),
            .inDate = row["InDate"].date(),
            .incrementDate = row["IncrementDate"].date(),
            .status = row["Status"].text()};
}

QStringList activeEmployeeNames(db::Connection& db) {
    return db.texts("SELECT EmployeeName FROM tblEmployeeInfo WHERE Status = 'ACTIVE' ORDER BY EmployeeName");
}

// An employee of another status is not found, which is how insertLine() of the salary book keeps
// the inactive off a sheet.
std::optional<Employee> activeEmployeeNamed(db::Connection& db, const QString& name) {
    const auto row =
        db.firstRow("SELECT * FROM tblEmployeeInfo WHERE Status = 'ACTIVE' AND EmployeeName = ?", {name});
    return row ? std::optional(employeeOf(*row)) : std::nullopt;
}

std::optional<Employee> employeeWithCode(db::Connection& db, const QString& code) {
    const auto row = db.firstRow("SELECT * FROM tblEmployeeInfo WHERE EmployeeCode = ?", {code});
    return row ? std::optional(employeeOf(*row)) : std::nullopt;
}

Outcome<> addEmployee(db::Connection& db, const Employee& employee) {
    const Outcome<db::Record> record = recordOf(db, employee);
    if (record.refused())
        return record.refusal();
    if (employeeWithCode(db, employee.code))
        return Refusal{"Employee salary already saved, so you can not enter again", "EmployeeCode"};
    db.insert("tblEmployeeInfo", *record);
    return {};
}

std::optional<LoadedEmployee> loadEmployee(db::Connection& db, const QString& code) {
    // Both reads share one snapshot. With a change between them, the hold would stand for a row
    // that differs from the values shown to the user.
    return db.snapshot([&]() -> std::optional<LoadedEmployee> {
        std::optional<Employee> employee = employeeWithCode(db, code);
        if (!employee)
            return std::nullopt;
        // The name follows the account's, and a modification writes the new one: a rename is no change here.
        HeldDocument held{db,
                          "Employee " + employee->name,
                          {{"tblEmployeeInfo",
                            "EmployeeCode = ?",
                            {employee->code},
                            "EmployeeCode, Salary, InDate, IncrementDate, Status"}}};
        // The employee may be moved from only now, for the hold above was built from its name and
        // code.
        return LoadedEmployee{std::move(*employee), std::move(held)};
    });
}

Outcome<> modifyEmployee(db::Connection& db, const Employee& employee) {
    const Outcome<db::Record> record = recordOf(db, employee);
    if (record.refused())
        return record.refusal();
    // The update doubles as the test for existence: no row touched means that the code has no
    // salary yet.
    if (db.update("tblEmployeeInfo", *record, "EmployeeCode = ?", {employee.code}) == 0)
        return Refusal{"This employee has no salary to modify, please save the salary first", "EmployeeCode"};
    return {};
}

} // namespace qorb::payroll
