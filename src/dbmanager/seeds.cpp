/*
 * Writes the rows that a database starts with: a closing date, an administrator's login, a row for
 * report parameters, the configuration and a basic set of accounts. The closing date, login,
 * configuration and accounts are each looked for first, so what the user has changed there is
 * kept. No transaction is opened here, so undoing a run that fails midway is up to the caller.
 */
#include "dbmanager/seeds.h"

#include "platform/passwords/password.h"

namespace qorb::dbmanager {
namespace {

constexpr auto structureStamp = "20210105";
const QDate firstDate(2000, 1, 1);

struct SeedAccount {
    const char* code;
    const char* name;
};

// Each name and each code may stand here only once: seedAccount() would take a repeated one for an
// account already present and skip it.
constexpr SeedAccount seedAccounts[] = {
    {"10-10-000", "CAPITAL"},
    {"11-10-000", "LOANS"},
    {"12-10-000", "FIXED ASSETS"},
    {"12-11-000", "CURRENT ASSETS"},
    {"12-12-000", "DEPRICIATION"},
    {"12-13-000", "SECURTIES"},
    {"13-10-000", "SYSTEM ACCOUNTS"},
    {"20-10-002", "INVOICE BALANCE"},
    {"14-10-000", "PURCHASER"},
    {"18-10-000", "CUSTOMERS"},
    {"19-10-000", "CASH"},
    {"19-10-001", "CASH IN HAND"},
    {"19-11-000", "CASH IN BANKS"},
    {"19-12-000", "CHEQUES IN HAND"},
    {"20-10-000", "SYSTEM SALE AND PURCHASE ACCOUNTS"},
    {"20-11-001", "PROFIT AND LOSS"},
    {"20-12-000", "SYSTEM PURCHASE ACCOUNT"},
    {"21-10-000", "ADMIN EXPENSES"},
    {"21-10-001", "ENTERTAINMENT"},
    {"21-10-002", "TRAVELING EXPENSES"},
    {"21-10-003", "PRINTING AND STATIONARY"},
    {"21-10-004", "OFFICE RENT"},
    {"21-10-005", "BANK CHARGES"},
    {"21-10-006", "TELEPHONE BILLS"},
    {"21-10-007", "ELECTRICITY BILLS"},
    {"21-10-008", "STAFF SALARIES"},
};

/// An account that the user has renamed or renumbered is still there.
void seedAccount(db::Connection& connection, const SeedAccount& account) {
    // Either match is enough. OFFICE RENT under a new name is found by 21-10-004, and under a new
    // code by its name; with both changed it is added again.
    if (connection.exists("SELECT 1 FROM tblPartyInfo WHERE PartyName = ? OR PartyCode = ?",
                          {account.name, account.code}))
        return;
    connection.insert("tblPartyInfo", {{"PartyName", account.name}, {"PartyCode", account.code}});
    // A new account gets its opening ledger row along with it. No amounts are given, so those
    // columns take the table's defaults.
    connection.insert("tblPartyBalance", {{"VoucherType", "JV"},
                                          {"VDate", firstDate},
                                          {"PartyName", account.name},
                                          {"PartyCode", account.code},
                                          {"PartyDesc", "OPENING BALANCE"}});
}

/// Reports update this row and never insert one.
void seedParameterRow(db::Connection& connection) {
    db::Record placeholder{{"VoucherNo", 1}};
    for (const char* column : {"QTClientName", "QTClientAddress", "VoucherType", "PartyCode", "PartyCode1",
                               "PartyName", "CareOf", "UserName"})
        placeholder.emplace_back(column, "1");
    connection.insert("tblQTClientInfo", placeholder);
}

} // namespace

void writeSeedRows(db::Connection& connection, const QString& firstPassword) {
    if (!connection.exists("SELECT 1 FROM tblClosingDate"))
        connection.insert("tblClosingDate", {{"ClosingDate", firstDate}});

    // firstPassword counts only when this user is missing; an existing one keeps the password it
    // has.
    if (!connection.exists("SELECT 1 FROM tblLogon WHERE UserName = 'ADMINISTRATOR'")) {
        connection.insert("tblLogon", {{"UserName", "ADMINISTRATOR"},
                                       {"Password", hashPassword(firstPassword)},
                                       {"UserType", "ADMINISTRATOR"}});
    }

    seedParameterRow(connection);

    if (!connection.exists("SELECT 1 FROM tblConfig"))
        connection.insert("tblConfig",
                          {{"ValueInPoints", "NO"}, {"DecimalPointsYes", 0}, {"DecimalPointsNo", 2}});
    // Has no condition, so it stamps old and new rows alike. It must follow the insert above,
    // since an update of an empty table would store no stamp.
    connection.update("tblConfig", {{"UpdateStatus", structureStamp}});

    for (const SeedAccount& account : seedAccounts)
        seedAccount(connection, account);
}

} // namespace qorb::dbmanager
