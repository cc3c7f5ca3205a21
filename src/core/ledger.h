#pragma once

#include "core/accounts.h"

// The ledger, tblPartyBalance. Every document reaches it through post().

namespace qorb {

/// Who saved a row, and on which day.
struct Stamp {
    QString userName;
    QDate entryDate;
};

/// Selects the ledger rows of one document. What is left out does not matter.
struct DocumentKey {
    QString type;
    qint64 number = 0;
    std::optional<QDate> date;
    /// Of a sale invoice, whose numbers run within a trading title.
    std::optional<QString> title;
    /// Of one line of a document that is posted line by line.
    std::optional<qint64> recordNo;
};

struct LedgerLine {
    /// The row takes the account's name from the chart of accounts, unless `name` gives one.
    QString code;
    Amount debit;
    Amount credit;
    QString description;
    QString invoiceNo;
    QString careOf;
    qint64 recordNo = 0;
    /// The replaced row that this line goes on in, keeping its place in the order of entry; 0 for none.
    qint64 srNo = 0;
    /// A fixed text that some documents print in place of the account's name.
    QString name;
};

struct Posting {
    QString type;
    qint64 number = 0;
    QDate date;
    QString title;
    std::vector<LedgerLine> lines;
    /// Sale invoices record none.
    std::optional<Stamp> stamp;
    /// The stored rows that make way for the lines.
    std::optional<DocumentKey> replaces;
};

/// Writes the lines, as part of the caller's transaction. It refuses lines that name no account or a heading,
/// an amount on an account that neither statement counts, and a posting after which the document's rows would
/// not sum to zero. A fixed account that is missing is
/// created.
Outcome<> post(db::Connection& db, const Posting& posting);

/// Removes a document's rows, as part of the caller's transaction, and returns how many there were.
qint64 unpost(db::Connection& db, const DocumentKey& key);

/// All columns of a document's rows, in the order of entry.
Rows ledgerRows(db::Connection& db, const DocumentKey& key);

/// The highest number of the type in the ledger, plus one.
qint64 nextVoucherNumber(db::Connection& db, const QString& type);

/// The types that occur in the ledger, in order.
QStringList voucherTypes(db::Connection& db);

/// Debit is positive. Nothing when the account has no row, or none before the given day.
std::optional<Amount> accountBalance(db::Connection& db, const QString& code,
                                     std::optional<QDate> before = {});

/// "DR" for a balance of zero or more, else "CR".
QString sideOf(Amount balance);
/// "2500.5 CR"
QString balanceText(Amount balance);
/// The balance that an amount on the side "DR" or "CR" makes.
Amount balanceOnSide(Amount amount, const QString& side);

/// An account's balance brought forward: its one ledger row that belongs to no document.
struct OpeningBalance {
    QDate date;
    /// Debit is positive.
    Amount balance;
};

/// Selects the opening rows of tblPartyBalance.
inline const QString isOpeningRow = "VoucherType = 'JV' AND VoucherNo = 0 AND PartyDesc = 'OPENING BALANCE'";

std::optional<OpeningBalance> openingBalanceOf(db::Connection& db, const QString& code);
/// Changes the account's opening row, or gives it one.
void setOpeningBalance(db::Connection& db, const Account& account, const OpeningBalance& opening,
                       const Stamp& stamp);

/// The stored account with the code of a fixed one; it is created, with a zero opening row, when missing.
Account ensureFixedAccount(db::Connection& db, const Account& fixed, const Stamp& stamp);

} // namespace qorb
