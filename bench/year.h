#pragma once

#include "support/workstation.h"

namespace qorb::bench {

/// A busy accounting year, the same on every run, with a workstation on it. For 1,000,000 ledger rows it has
/// 5,000 accounts, 200,000 invoice lines, and 100,000 lines each of orders, challans and purchase bills.
/// A tenth of the ledger rows are on the cash account, and the documents name 2,000 different items.
class Year {
public:
    Year(db::Engine engine, int ledgerRows);

    static inline const QDate firstDay{2026, 1, 1};
    static inline const QDate lastDay{2026, 12, 31};
    static inline const QString title = "KORVELS";
    /// An account with 200 ledger rows.
    static inline const Account modestAccount{"18-99-001", "MODEST TRADERS"};

    static Account customer(int index);
    static Account supplier(int index);
    static Account purchaseAccount() { return {"20-12-001", "PAPER PURCHASES"}; }

    db::Connection& db() { return clerk.session.db(); }

    /// Closes every window and report.
    void clearDesk();

    test::Messages messages;
    test::ScratchDatabase database;
    test::Workstation clerk;
};

} // namespace qorb::bench
