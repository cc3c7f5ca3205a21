#pragma once

#include "core/held_document.h"
#include "core/ledger.h"

// Creating and changing the accounts of the chart of accounts.

namespace qorb::parties {

struct Party {
    QString code;
    QString name;
    QString address;
    QString phone;
    QString fax;
    QString email;
    QString description;
    QString saleTaxNo;
    QString ntn;
    QString careOf;
    qint64 dueDays = 0;

    bool operator==(const Party&) const = default;
};

/// What the tax numbers hold when none was given.
inline const QString blankSaleTaxNo = "__-__-____-___-__";
inline const QString blankNtn = "_______-_";

std::optional<Party> partyNamed(db::Connection& db, const QString& name);

/// The highest code that begins like `typed` up to its second hyphen; a "_" stands for any digit.
std::optional<QString> lastCodeOfGroup(db::Connection& db, const QString& typed);

/// PartyCode and PartyName, by code.
Rows partiesContaining(db::Connection& db, const QString& text);

/// Adds the account, lists it in the debit/credit list and gives it its opening row, inside the write's
/// transaction. Only who `mayOpenBalances` gives it a balance; for the others the row holds 0, which is no
/// balance.
Outcome<> createParty(db::Connection& db, const Party& party, const OpeningBalance& opening,
                      const Stamp& stamp, bool mayOpenBalances);

/// The account's row, as MODIFY ACCOUNT loads it to write over.
HeldDocument heldParty(db::Connection& db, const Account& account);

/// Changes the account that was loaded as `old`, inside the write's transaction, which has checked that its
/// row is still the one loaded (heldParty), and carries its code and name into the other tables. Without an
/// `opening` its opening row stays as it is. An account without an opening balance, or with a row of 0, gets
/// one only from who `mayOpenBalances`.
Outcome<> modifyParty(db::Connection& db, const Account& old, const Party& party,
                      const std::optional<OpeningBalance>& opening, const Stamp& stamp, bool mayOpenBalances);

} // namespace qorb::parties
