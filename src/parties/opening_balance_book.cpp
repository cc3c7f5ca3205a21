#include "parties/opening_balance_book.h"

#include "core/closing_date_book.h"

#include <functional>

namespace qorb::parties {
namespace {

/// Decides, given the opening row that the account has, whether the write may go on.
using Rule = std::function<Outcome<>(const std::optional<OpeningBalance>& stored)>;

Outcome<> write(db::Connection& db, const QString& code, const OpeningBalance& opening, const Stamp& stamp,
                const Rule& rule) {
    const std::optional<Account> account = accountWithCode(db, code);
    if (!account)
        return Refusal{"Party code not found, please enter correct party code", "PartyCode"};
    if (Outcome<> check = checkNotBeforeClosing(db, opening.date); check.refused())
        return check;
    if (Outcome<> allowed = rule(openingBalanceOf(db, code)); allowed.refused())
        return allowed;
    if (Outcome<> counted = chart::checkCounted(*account, opening.balance, "Balance"); counted.refused())
        return counted;
    setOpeningBalance(db, *account, opening, stamp);
    return {};
}

const Refusal noBalanceToModify{
    "This party has no opening balance to modify, please enter its opening balance first", "PartyCode"};

} // namespace

QStringList namesWithOpeningRow(db::Connection& db) {
    return db.texts("SELECT PartyName FROM tblPartyInfo WHERE PartyCode IN "
                    "(SELECT PartyCode FROM tblPartyBalance WHERE " +
                    isOpeningRow + ") ORDER BY PartyName");
}

Outcome<> checkStoredOpening(db::Connection& db, const std::optional<OpeningBalance>& stored) {
    if (!stored || stored->balance == 0)
        return {};
    return checkNotBeforeClosing(db, stored->date);
}

HeldDocument heldOpeningBalance(db::Connection& db, const Account& account, const QString& field) {
    // A rename writes the new name into the row, and so does every change of the balance: the name is not
    // what the copy holds. A row of 0 is no balance yet.
    return {db,
            "The opening balance of " + account.name,
            {{.table = "tblPartyBalance",
              .condition = "PartyCode = ? AND PartyBalance <> 0 AND " + isOpeningRow,
              .parameters = {account.code},
              .columns = "SrNo, VDate, PartyDR, PartyCR, PartyBalance, UserName, EntryDate"}},
            field};
}

Outcome<> openBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                      const Stamp& stamp) {
    return write(db, code, opening, stamp, [](const std::optional<OpeningBalance>& stored) -> Outcome<> {
        if (stored && stored->balance != 0)
            return Refusal{"Party balance is already open, that may be or greater than 0"};
        return {};
    });
}

Outcome<> modifyBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                        const Stamp& stamp, bool mayOpenBalances) {
    return write(db, code, opening, stamp, [&](const std::optional<OpeningBalance>& stored) -> Outcome<> {
        // Who may open balances may as well open this one here.
        if (!stored || (stored->balance == 0 && opening.balance != 0 && !mayOpenBalances))
            return noBalanceToModify;
        return checkStoredOpening(db, stored);
    });
}

} // namespace qorb::parties
