#include "parties/opening_balance_book.h"

#include "core/closing_date_book.h"

namespace qorb::parties {
namespace {

/// Writes the opening row, provided that the account has one already or has none, as expected.
Outcome<> write(db::Connection& db, const QString& code, const OpeningBalance& opening, const Stamp& stamp,
                bool expectsRow, const Refusal& otherwise) {
    return db.transaction([&]() -> Outcome<> {
        const std::optional<Account> account = accountWithCode(db, code);
        if (!account)
            return Refusal{"Party code not found, please enter correct party code", "PartyCode"};
        if (Outcome<> check = checkNotBeforeClosing(db, opening.date); check.refused())
            return check;
        if (openingBalanceOf(db, code).has_value() != expectsRow)
            return otherwise;
        if (Outcome<> counted = chart::checkCounted(*account, opening.balance, "Balance"); counted.refused())
            return counted;
        setOpeningBalance(db, *account, opening, stamp);
        return {};
    });
}

} // namespace

QStringList namesWithOpeningRow(db::Connection& db) {
    return db.texts("SELECT PartyName FROM tblPartyInfo WHERE PartyCode IN "
                    "(SELECT PartyCode FROM tblPartyBalance WHERE " +
                    isOpeningRow + ") ORDER BY PartyName");
}

Outcome<> openBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                      const Stamp& stamp) {
    return write(db, code, opening, stamp, /*expectsRow=*/false,
                 {"Party balance is already open, that may be or greater than 0"});
}

Outcome<> modifyBalance(db::Connection& db, const QString& code, const OpeningBalance& opening,
                        const Stamp& stamp) {
    return write(
        db, code, opening, stamp, /*expectsRow=*/true,
        {"This party has no opening balance to modify, please enter its opening balance first", "PartyCode"});
}

} // namespace qorb::parties
