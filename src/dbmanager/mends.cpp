#include "dbmanager/mends.h"

#include <algorithm>

namespace qorb::dbmanager {
namespace {

struct FixedAccount {
    const char* code;
    const char* name;
};

/// The accounts that the program posts to by their codes, under the names it makes them with.
constexpr FixedAccount fixedAccounts[] = {{"19-10-001", "CASH IN HAND"},
                                          {"20-01-001", "ACCUMULATED PROFIT AND LOSS"},
                                          {"20-10-001", "OTHER SERVICES INCOME"},
                                          {"20-10-002", "INVOICE BALANCE"},
                                          {"20-11-001", "PROFIT AND LOSS"}};

struct CodeColumn {
    const char* table;
    const char* column;
};

/// Where an account's code is repeated, as a change of code carries it. Job cards keep the old one.
constexpr CodeColumn codeColumns[] = {
    {"tblPartyInfo", "PartyCode"},       {"tblPartyBalance", "PartyCode"},
    {"tblInvoice", "PartyCode"},         {"tblEmployeeInfo", "EmployeeCode"},
    {"tblEmployeeStock", "PartyCode"},   {"tblEmployeeSalary", "EmployeeCode"},
    {"tblPurchaseOrder", "PartyCode"},   {"tblDeliveryChallan", "PartyCode"},
    {"tblOtherServices", "PartyCode"},   {"tblOtherServices", "SupplierCode"},
    {"tblPostDatedCheque", "PartyCode"}, {"tblPostDatedCheque", "BankCode"},
    {"tblStock", "PartyCode"},
};

bool isFixedCode(const QString& code) {
    return std::ranges::any_of(fixedAccounts, [&](const FixedAccount& fixed) { return code == fixed.code; });
}

/// Earlier versions let these accounts be renumbered, and then posted to their codes anew.
void moveFixedAccountsBack(db::Connection& connection) {
    for (const FixedAccount& fixed : fixedAccounts) {
        if (connection.exists("SELECT 1 FROM tblPartyInfo WHERE PartyCode = ?", {fixed.code}))
            continue;
        const QStringList elsewhere =
            connection.texts("SELECT PartyCode FROM tblPartyInfo WHERE PartyName = ?", {fixed.name});
        if (elsewhere.size() != 1 || isFixedCode(elsewhere.front()))
            continue;
        const QString& moved = elsewhere.front();
        for (const CodeColumn& copy : codeColumns)
            connection.update(copy.table, {{copy.column, fixed.code}}, QString(copy.column) + " = ?",
                              {moved});
        if (connection.exists("SELECT 1 FROM tblDBCR WHERE PartyCode = ?", {fixed.code}))
            connection.execute("DELETE FROM tblDBCR WHERE PartyCode = ?", {moved});
        connection.update("tblDBCR", {{"PartyCode", fixed.code}}, "PartyCode = ?", {moved});
    }
}

/// Earlier versions carried a change of an employee's code or name into everything but the salary sheets.
void followEmployees(db::Connection& connection) {
    const QString employeeOfLine = "tblEmployeeInfo E WHERE E.EmployeeCode = tblEmployeeSalary.EmployeeCode";
    const QString namedAsLine = "tblEmployeeInfo E WHERE E.EmployeeName = tblEmployeeSalary.EmployeeName";
    // A new code: the line's code is nobody's, and its name one employee's. Where its code has been given to
    // another since, the line may as well be his under an old name, and is left alone.
    connection.execute(
        QString("UPDATE tblEmployeeSalary SET EmployeeCode = (SELECT MIN(E.EmployeeCode) FROM %1) "
                "WHERE (SELECT COUNT(*) FROM %1) = 1 AND NOT EXISTS (SELECT 1 FROM %2)")
            .arg(namedAsLine, employeeOfLine));
    // A new name: the employee of the line's code, whose old name no employee has now.
    connection.execute(
        QString("UPDATE tblEmployeeSalary SET EmployeeName = (SELECT MIN(E.EmployeeName) FROM %1) "
                "WHERE EXISTS (SELECT 1 FROM %1) AND NOT EXISTS (SELECT 1 FROM %2)")
            .arg(employeeOfLine, namedAsLine));
}

} // namespace

void mendOlderBooks(db::Connection& connection) {
    moveFixedAccountsBack(connection);
    followEmployees(connection);
}

} // namespace qorb::dbmanager
