#pragma once

#include "core/ledger.h"
#include "core/period.h"

// End-of-year processing: what a copy of last year's database needs to become the new year's.

namespace qorb::reports {

/// Is told how many percent are done. It is called inside the transaction, and must not use the database.
using YearEndProgress = std::function<void(int)>;

Outcome<> checkNewYear(const Period& newYear);

/// Backs the database up into a new, dated file of the folder, and returns the file's path.
QString backUpBeforeYearEnd(db::Connection& db, const QString& databaseName, const QString& folder,
                            const std::function<void()>& meanwhile);

/// All or nothing, inside the write's transaction:
/// - folds the ledger rows before the new year into opening rows dated its eve. The accounts of the balance
///   sheet keep their balances; those of the others go to the accumulated result;
/// - removes the invoices, other-services vouchers and purchase bills that those rows came from;
/// - removes the consumable stock dated outside the new year.
/// Doing it again changes nothing. `backUp` runs first and inside the transaction, so that no other
/// workstation can save what would be removed without being in the backup.
Outcome<> closeYear(db::Connection& db, const Period& newYear, const Stamp& stamp,
                    const YearEndProgress& progress, const std::function<void()>& backUp = {});

} // namespace qorb::reports
