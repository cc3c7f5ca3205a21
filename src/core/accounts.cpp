/*
 * Reads accounts out of tblPartyInfo by name, code or search words, and tells from a code alone
 * whether it is a group heading, a fixed account or one that the statements count. Lookups give an
 * empty optional when nothing fits; existingParty() turns that into a refusal for a form to show.
 * For a search, searchWords() splits the text, containsEveryWord() makes conditions and parameters
 * of it, and partiesWithWords() runs them.
 */
#include "core/accounts.h"

#include <algorithm>

namespace qorb {
namespace {

Account accountOf(const Row& row) {
    return {row["PartyCode"].text(), row["PartyName"].text()};
}

} // namespace

std::optional<Account> fixed_accounts::withCode(const QString& code) {
    for (const Account& fixed : all) {
        if (fixed.code == code)
            return fixed;
    }
    return std::nullopt;
}

// Comparing as text suits codes of one fixed width. 20-05-001 counts in neither range: it lies
// after 20-01-999 and before 20-10-001.
bool chart::counts(const QString& code) {
    return std::ranges::any_of(statements, [&](const CodeRange& range) { return range.contains(code); });
}

Outcome<> chart::checkCounted(const Account& account, Amount amount, const QString& field) {
    if (amount == 0 || counts(account.code))
        return {};
    return Refusal{QString("%1 %2 is counted by neither the balance sheet nor the profit and loss, so no "
                           "amount can stand on it. Please choose an account of a group of the chart")
                       .arg(account.code, account.name),
                   field};
}

bool isGroupAccount(const QString& code) {
    return code.endsWith("-000");
}

std::optional<Account> accountNamed(db::Connection& db, const QString& name) {
    const Rows rows = db.rows(
        "SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyName = ? ORDER BY PartyCode", {name});
    const std::optional<Row> account = spelledAsTyped(rows, "PartyName", name);
    return account ? std::optional(accountOf(*account)) : std::nullopt;
}

std::optional<Account> accountWithCode(db::Connection& db, const QString& code) {
    const auto row = db.firstRow("SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyCode = ?", {code});
    return row ? std::optional(accountOf(*row)) : std::nullopt;
}

Outcome<Account> existingParty(db::Connection& db, const QString& name, const QString& field) {
    if (const std::optional<Account> account = accountNamed(db, name))
        return *account;
    return Refusal{"Party name not found, please enter correct party name", field};
}

QStringList postableAccountNames(db::Connection& db, const CodeRange& range) {
    // Each underscore stands for one character, so 18-99-000 is left out and 18-99-001 stays.
    return db.texts("SELECT PartyName FROM tblPartyInfo WHERE PartyCode NOT LIKE '__-__-000%' "
                    "AND PartyCode BETWEEN ? AND ? ORDER BY PartyName",
                    {range.lowest, range.highest});
}

QStringList postableNamesExceptCash(db::Connection& db) {
    return db.texts("SELECT PartyName FROM tblPartyInfo WHERE PartyCode NOT LIKE '__-__-000%' "
                    "AND PartyCode <> ? ORDER BY PartyName",
                    {fixed_accounts::cashInHand.code});
}

QStringList allAccountNames(db::Connection& db) {
    return db.texts("SELECT PartyName FROM tblPartyInfo ORDER BY PartyName");
}

// A leading blank makes the whole text one term. Otherwise the n-th term ends at the first blank
// with at least n - 1 characters before it: "ALI A B CO" gives "ALI", "A" and "B CO", because the
// search for the third term's end starts at index 2. What follows a fourth term is dropped. Empty
// text gives one empty term, so the condition built from the terms is never empty.
QStringList searchWords(const QString& text) {
    if (text.startsWith(' '))
        return {text.trimmed()};
    QStringList words;
    QString rest = text.trimmed();
    do {
        const qsizetype blank = rest.indexOf(' ', words.size());
        words << rest.left(blank).trimmed();
        rest = blank < 0 ? QString() : rest.mid(blank).trimmed();
    } while (!rest.isEmpty() && words.size() < 4);
    return words;
}

// Condition and parameter are added in step, so that placeholders and values stay in the same
// order; values already in `parameters` must belong to earlier placeholders. `column` goes into
// the SQL as it stands.
QString containsEveryWord(const QString& column, const QString& text, db::Parameters& parameters) {
    QStringList conditions;
    for (const QString& word : searchWords(text)) {
        conditions << column + R"( LIKE ? ESCAPE '\')";
        parameters.emplace_back(db::containing(word));
    }
    return conditions.join(" AND ");
}

Rows partiesWithWords(db::Connection& db, const QString& text) {
    db::Parameters words;
    const QString condition = containsEveryWord("PartyName", text, words);
    return db.rows("SELECT PartyCode, PartyName FROM tblPartyInfo WHERE " + condition + " ORDER BY PartyName",
                   words);
}

QStringList careOfNames(db::Connection& db) {
    return db.texts("SELECT Name FROM tblCareOf ORDER BY Name");
}

QStringList titleNames(db::Connection& db) {
    return db.texts("SELECT TitleName FROM tblTitleName ORDER BY TitleName");
}

} // namespace qorb
