#pragma once

#include "core/accounts.h"
#include "core/held_document.h"

// The employees, tblEmployeeInfo. Each is an account of the chart, with a monthly salary.

namespace qorb::payroll {

inline const QStringList employeeStatuses{"ACTIVE", "DEACTIVE"};

struct Employee {
    QString code;
    /// What is stored is always the name that the chart of accounts has.
    QString name;
    Amount salary;
    QDate inDate;
    QDate incrementDate;
    QString status;
};

/// For the grid: the active ones first, then by name.
Rows allEmployees(db::Connection& db);
Employee employeeOf(const Row& row);

QStringList activeEmployeeNames(db::Connection& db);
std::optional<Employee> activeEmployeeNamed(db::Connection& db, const QString& name);
std::optional<Employee> employeeWithCode(db::Connection& db, const QString& code);

struct LoadedEmployee {
    Employee employee;
    /// Its row, which a modification writes over.
    HeldDocument held;
};
/// The employee with the code and its row, as they stand at one moment.
std::optional<LoadedEmployee> loadEmployee(db::Connection& db, const QString& code);

Outcome<> addEmployee(db::Connection& db, const Employee& employee);
Outcome<> modifyEmployee(db::Connection& db, const Employee& employee);

} // namespace qorb::payroll
