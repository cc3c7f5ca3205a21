#pragma once

#include "core/period.h"
#include "platform/database/connection.h"

// Whether an invoice has been paid. This is a mark on its lines; the ledger knows nothing of it.

namespace qorb::vouchers {

inline const QString billPending = "";
inline const QString billPaid = "DONE";

/// InvoiceNo, TermsOfSale, ValueIncludingTax and TitleName of the party's invoices, by number.
Rows billsWithStatus(db::Connection& db, const QString& partyCode, const Period& period,
                     const QString& status);

/// `bill` is a row of billsWithStatus(). As part of the caller's transaction.
Outcome<> setBillStatus(db::Connection& db, const Row& bill, const QString& status);

} // namespace qorb::vouchers
