#include "parties/party_book.h"

#include "core/closing_date_book.h"
#include "parties/dbcr_book.h"
#include "parties/opening_balance_book.h"

#include <algorithm>

namespace qorb::parties {
namespace {

/// The ledger and the documents repeat the name in columns of this width.
constexpr int longestName = 50;

struct Copy {
    const char* table;
    const char* codeColumn;
    const char* nameColumn;
};

/// Where an account's code and name are repeated. Job cards keep the old ones. Salary sheets follow, so that
/// an employee is one code on every sheet and a code that was given up belongs to nobody's lines.
constexpr Copy copies[] = {
    {"tblPartyBalance", "PartyCode", "PartyName"},         {"tblInvoice", "PartyCode", "PartyName"},
    {"tblEmployeeInfo", "EmployeeCode", "EmployeeName"},   {"tblEmployeeStock", "PartyCode", "PartyName"},
    {"tblEmployeeSalary", "EmployeeCode", "EmployeeName"}, {"tblPurchaseOrder", "PartyCode", "PartyName"},
    {"tblDeliveryChallan", "PartyCode", "PartyName"},      {"tblOtherServices", "PartyCode", "PartyName"},
    {"tblOtherServices", "SupplierCode", "SupplierName"},  {"tblPostDatedCheque", "PartyCode", "PartyName"},
    {"tblPostDatedCheque", "BankCode", "BankName"},        {"tblStock", "PartyCode", "PartyName"},
};

db::Record recordOf(const Party& party, const Stamp& stamp) {
    return {{"PartyCode", party.code},        {"PartyName", party.name},
            {"PartyAddress", party.address},  {"PartyPhone", party.phone},
            {"PartyFax", party.fax},          {"PartyEmail", party.email},
            {"PartyDesc", party.description}, {"PartySaleTaxNo", party.saleTaxNo},
            {"PartyNTN", party.ntn},          {"CareOf", party.careOf},
            {"DueDays", party.dueDays},       {"UserName", stamp.userName},
            {"EntryDate", stamp.entryDate}};
}

/// Of the group that the code is in.
QString headingOf(const QString& code) {
    return code.left(6) + "000";
}

/// A statement reads the group when it reads every account of it; the heading itself need not be read.
bool statementReadsGroupOf(const QString& code) {
    const QString group = code.left(6);
    return std::ranges::any_of(chart::statements, [&](const CodeRange& range) {
        return range.contains(group + "001") && range.contains(group + "999");
    });
}

/// The headings of the groups that a new account may join, one a line.
QString groupsOfTheChart(db::Connection& db) {
    QStringList groups;
    for (const Row& row :
         db.rows("SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyCode LIKE '%-000' "
                 "ORDER BY PartyCode")) {
        if (statementReadsGroupOf(row["PartyCode"].text()))
            groups << row["PartyCode"].text() + "  " + row["PartyName"].text();
    }
    return groups.join('\n');
}

/// The balance sheet and the profit and loss count only the accounts of their groups. A fixed account is
/// counted where the program makes it, with its group or without.
Outcome<> checkInChart(db::Connection& db, const QString& code) {
    if (statementReadsGroupOf(code) &&
        (isGroupAccount(code) || fixed_accounts::withCode(code) || accountWithCode(db, headingOf(code))))
        return {};
    return Refusal{
        QString("Party code %1 is in no group of the chart of accounts, so neither the balance sheet "
                "nor the profit and loss would count it. Please enter a code of one of these groups:"
                "\n\n%2")
            .arg(code, groupsOfTheChart(db)),
        "PartyCode"};
}

struct DuplicateMessages {
    QString code;
    QString name;
};

/// The rules that a new and a changed account share. What the account `old` has is no duplicate. The date
/// matters only to an opening row that is written.
Outcome<> checkParty(db::Connection& db, const Party& party, const std::optional<OpeningBalance>& opening,
                     const Account& old, const DuplicateMessages& duplicate) {
    if (party.name.toUcs4().size() > longestName)
        return Refusal{QString("Party name is too long for the ledger, it can hold at most %1 characters")
                           .arg(longestName),
                       "PartyName"};
    if (party.code != old.code) {
        if (accountWithCode(db, party.code))
            return Refusal{duplicate.code, "PartyCode"};
        // One that stands outside already may keep its code while its other particulars change.
        if (Outcome<> inChart = checkInChart(db, party.code); inChart.refused())
            return inChart;
    }
    if (party.name != old.name && accountNamed(db, party.name).value_or(Account()).name == party.name)
        return Refusal{duplicate.name, "PartyName"};
    return opening ? checkNotBeforeClosing(db, opening->date) : Outcome<>();
}

/// What keeps an account at its code.
Outcome<> checkCodeChange(db::Connection& db, const Account& old, const QString& code) {
    if (code == old.code)
        return {};
    if (fixed_accounts::withCode(old.code))
        return Refusal{QString("%1 %2 keeps its code, because the program posts to it by that code. Its name "
                               "can be changed")
                           .arg(old.code, old.name),
                       "PartyCode"};
    // Whatever stood there would be posted to as that account, from the first posting on.
    if (const std::optional<Account> fixed = fixed_accounts::withCode(code))
        return Refusal{QString("Party code %1 is kept for %2, because the program posts to it by that code, "
                               "please enter another code")
                           .arg(code, accountWithCode(db, code).value_or(*fixed).name),
                       "PartyCode"};
    // The statements would print its accounts under a group without a heading, and no account could join it.
    if (isGroupAccount(old.code) &&
        db.exists("SELECT 1 FROM tblPartyInfo WHERE PartyCode LIKE ? AND PartyCode <> ?",
                  {old.code.left(6) + '%', old.code}))
        return Refusal{
            QString("%1 is the heading of the accounts of group %2, so it keeps its code while they "
                    "are under it. Its name can be changed")
                .arg(old.name, old.code.left(5)),
            "PartyCode"};
    // A heading is left out of the lists that vouchers are entered from.
    if (isGroupAccount(code) &&
        db.exists("SELECT 1 FROM tblPartyBalance WHERE PartyCode = ? AND NOT (" + isOpeningRow + ")",
                  {old.code}))
        return Refusal{QString("%1 has vouchers, so it can not become the heading of a group, please enter a "
                               "code that does not end in 000")
                           .arg(old.name),
                       "PartyCode"};
    return {};
}

/// What the account would hold at its new code: the opening that is given, or else the one it has, and its
/// vouchers.
Outcome<> checkCountedAt(db::Connection& db, const Account& old, const Party& party,
                         const std::optional<OpeningBalance>& opening) {
    if (chart::counts(party.code))
        return {};
    const Account moved{party.code, party.name};
    if (opening)
        return chart::checkCounted(moved, opening->balance, "Balance");
    // What older books hold there already may stay while the account's other particulars change.
    if (party.code == old.code)
        return {};
    const Value amount =
        db.value("SELECT MAX(ABS(PartyBalance)) FROM tblPartyBalance WHERE PartyCode = ?", {old.code});
    return chart::checkCounted(moved, amount.isNull() ? Amount() : amount.amount(), "PartyCode");
}

void carryChange(db::Connection& db, const Account& old, const Party& party, const Stamp& stamp) {
    for (const Copy& copy : copies) {
        db.update(copy.table, {{copy.codeColumn, party.code}, {copy.nameColumn, party.name}},
                  QString(copy.codeColumn) + " = ?", {old.code});
    }
    db.update("tblEmployeeInfo", {{"UserName", stamp.userName}}, "EmployeeCode = ?", {party.code});
    // Purchase bills know their accounts by name alone.
    for (const QString column : {"PartyName", "PurchaseName"})
        db.update("tblPurchaseStock", {{column, party.name}}, column + " = ?", {old.name});
    moveInList(db, old.code, party.code);
}

} // namespace

std::optional<Party> partyNamed(db::Connection& db, const QString& name) {
    const std::optional<Account> account = accountNamed(db, name);
    const auto found = account
                           ? db.firstRow("SELECT * FROM tblPartyInfo WHERE PartyCode = ?", {account->code})
                           : std::nullopt;
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    return Party{.code = row["PartyCode"].text(),
                 .name = row["PartyName"].text(),
                 .address = row["PartyAddress"].text(),
                 .phone = row["PartyPhone"].text(),
                 .fax = row["PartyFax"].text(),
                 .email = row["PartyEmail"].text(),
                 .description = row["PartyDesc"].text(),
                 .saleTaxNo = row["PartySaleTaxNo"].text(),
                 .ntn = row["PartyNTN"].text(),
                 .careOf = row["CareOf"].text(),
                 .dueDays = row["DueDays"].whole()};
}

std::optional<QString> lastCodeOfGroup(db::Connection& db, const QString& typed) {
    const Value code =
        db.value("SELECT MAX(PartyCode) FROM tblPartyInfo WHERE PartyCode LIKE ?", {typed.left(6) + '%'});
    return code.isNull() ? std::nullopt : std::optional(code.text());
}

Rows partiesContaining(db::Connection& db, const QString& text) {
    return db.rows(
        R"(SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyName LIKE ? ESCAPE '\' ORDER BY PartyCode)",
        {db::containing(text)});
}

Outcome<> createParty(db::Connection& db, const Party& party, const OpeningBalance& opening,
                      const Stamp& stamp, bool mayOpenBalances) {
    const DuplicateMessages duplicate{"Party Code already exist, Duplication is not allowed",
                                      "Party Name already exist, Duplication is not allowed"};
    if (Outcome<> check = checkParty(db, party, opening, {}, duplicate); check.refused())
        return check;
    if (opening.balance != 0 && !mayOpenBalances)
        return Refusal{"Only a user who may enter opening balances gives a new account one, please "
                       "leave its balance 0",
                       "Balance"};
    if (Outcome<> counted = chart::checkCounted({party.code, party.name}, opening.balance, "Balance");
        counted.refused())
        return counted;

    db.insert("tblPartyInfo", recordOf(party, stamp));
    ensureListed(db, party.code);
    setOpeningBalance(db, {party.code, party.name}, opening, stamp);
    return {};
}

HeldDocument heldParty(db::Connection& db, const Account& account) {
    return {db,
            "Account " + account.name,
            // The table numbers its rows in PartySrNo.
            {{.table = "tblPartyInfo",
              .condition = "PartyCode = ?",
              .parameters = {account.code},
              .columns = "PartySrNo AS SrNo, *"}},
            "OldPartyName"};
}

Outcome<> modifyParty(db::Connection& db, const Account& old, const Party& party,
                      const std::optional<OpeningBalance>& opening, const Stamp& stamp,
                      bool mayOpenBalances) {
    if (Outcome<> moved = checkCodeChange(db, old, party.code); moved.refused())
        return moved;
    const DuplicateMessages duplicate{"Party code already exist, Duplication is not allowed",
                                      "Party name already exist, Duplication is not allowed"};
    if (Outcome<> check = checkParty(db, party, opening, old, duplicate); check.refused())
        return check;
    const std::optional<OpeningBalance> stored = openingBalanceOf(db, old.code);
    const bool hasOpeningRow = stored.has_value();
    // A row of 0 is no balance, and its first amount opens one.
    const bool hasBalance = hasOpeningRow && stored->balance != 0;
    if (opening && opening->balance != 0 && !hasBalance && !mayOpenBalances)
        return Refusal{"This party has no opening balance to modify, please enter its opening balance first",
                       "Balance"};
    if (opening) {
        if (Outcome<> open = checkStoredOpening(db, stored); open.refused())
            return open;
    }
    if (Outcome<> counted = checkCountedAt(db, old, party, opening); counted.refused())
        return counted;

    db.update("tblPartyInfo", recordOf(party, stamp), "PartyCode = ?", {old.code});
    carryChange(db, old, party, stamp);
    if (opening && (opening->balance != 0 || hasOpeningRow))
        setOpeningBalance(db, {party.code, party.name}, *opening, stamp);
    return {};
}

} // namespace qorb::parties
