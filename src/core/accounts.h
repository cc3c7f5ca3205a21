#pragma once

#include "platform/database/connection.h"

#include <array>

// Reading the chart of accounts and the small lists that go with it.

namespace qorb {

struct Account {
    /// NN-NN-NNN
    QString code;
    QString name;
};

namespace fixed_accounts {
inline const Account cashInHand{"19-10-001", "CASH IN HAND"};
inline const Account accumulatedResult{"20-01-001", "ACCUMULATED PROFIT AND LOSS"};
inline const Account otherServicesIncome{"20-10-001", "OTHER SERVICES INCOME"};
inline const Account invoiceBalance{"20-10-002", "INVOICE BALANCE"};
inline const Account profitAndLoss{"20-11-001", "PROFIT AND LOSS"};

/// The program posts to these by their codes, so their codes never change.
inline const std::array all{cashInHand, accumulatedResult, otherServicesIncome, invoiceBalance,
                            profitAndLoss};

/// The fixed account that has this code, if any.
std::optional<Account> withCode(const QString& code);
} // namespace fixed_accounts

/// A code that ends in "000" is the heading of a group, not an account to post to.
bool isGroupAccount(const QString& code);

/// The name is matched without regard to case, but the account that has it exactly is preferred.
std::optional<Account> accountNamed(db::Connection& db, const QString& name);
std::optional<Account> accountWithCode(db::Connection& db, const QString& code);

/// The account of that name, or the refusal "Party name not found, ..." about `field`.
Outcome<Account> existingParty(db::Connection& db, const QString& name, const QString& field = "PartyName");

struct CodeRange {
    QString lowest = "00-00-000";
    QString highest = "99-99-999";

    /// Codes compare as text, as in SQL.
    bool contains(const QString& code) const { return lowest <= code && code <= highest; }
};

/// The codes that the statements read. An account outside both is in neither, and the two no longer agree.
namespace chart {
inline const CodeRange balanceSheet{"10-00-000", "20-01-999"};
/// Above 20-10-000, the heading of the system's sale and purchase accounts.
inline const CodeRange profitAndLoss{"20-10-001", "99-99-999"};
inline const std::array statements{balanceSheet, profitAndLoss};

/// Whether one of the statements counts what stands on the account.
bool counts(const QString& code);

/// Refuses an amount on an account that neither statement counts, such as the heading 20-10-000: it would be
/// missing from both, and they would no longer agree.
Outcome<> checkCounted(const Account& account, Amount amount, const QString& field = {});
} // namespace chart

/// The names of the accounts in the range that are not group accounts, in order.
QStringList postableAccountNames(db::Connection& db, const CodeRange& range = {});
/// The same over all codes but the cash account.
QStringList postableNamesExceptCash(db::Connection& db);
/// Group accounts too.
QStringList allAccountNames(db::Connection& db);

/// Up to four search terms. A later word too short to search by stays joined to the next.
QStringList searchWords(const QString& text);
/// "column contains every word of text", for a WHERE clause; adds the words to `parameters`.
QString containsEveryWord(const QString& column, const QString& text, db::Parameters& parameters);
/// PartyCode and PartyName of the parties whose names contain every word, by name.
Rows partiesWithWords(db::Connection& db, const QString& text);

QStringList careOfNames(db::Connection& db);
QStringList titleNames(db::Connection& db);

} // namespace qorb
