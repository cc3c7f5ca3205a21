#pragma once

#include "core/accounts.h"

#include <QDate>

#include <array>
#include <map>
#include <set>

// What the workers enter and what that must leave in the books, worked out without the program's help.

namespace qorb::test {

inline const Account supplier{"14-10-001", "PAPER HOUSE"};
inline const Account bank{"19-11-001", "CITY BANK"};
inline const Account purchases{"20-12-001", "PAPER PURCHASES"};

/// Each worker has a customer that nobody else posts to, so it knows what that ledger must say.
Account customerOf(int worker);

/// A worker's first, second, ... document. The same seed gives the same documents in every process.
struct Document {
    enum class Kind { Voucher, Invoice, Purchase, Services, Order };
    static constexpr int kinds = 5;

    Document(int seed, int worker, int index);

    /// Purchase bills and orders are saved line by line.
    int savesNeeded() const { return kind == Kind::Purchase || kind == Kind::Order ? 2 : 1; }
    /// What each account's ledger rows add up to after so many saves.
    std::map<QString, int> postings(int saves) const;
    /// Its rows in all tables after so many saves, as storedDocuments() gives them.
    QStringList rows(int saves) const;

    Kind kind;
    /// Is typed into its descriptions, and so stands in each of its rows.
    QString mark;
    Account customer;
    QDate date;
    /// Of its two lines, the larger first.
    std::array<int, 2> amounts;
};

struct StoredDocument {
    /// "JV 7"; there is more than one only when the document has been torn apart.
    std::set<QString> numbers;
    QStringList rows;
};

/// By their marks. Rows without a mark are gathered under an empty one.
std::map<QString, StoredDocument> storedDocuments(db::Connection& db);

/// The marks that stand in `text`, in order.
QStringList marksIn(const QString& text);

} // namespace qorb::test
