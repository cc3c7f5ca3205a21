#pragma once

#include "core/held_document.h"
#include "stock/consumable_book.h"

#include <map>

// Corrections of the store's batches. They are gathered in a buffer, the workstation's tblStockEmpty, where
// each row is marked "UPDATE" or "DELETE", and reach the store together.

namespace qorb::stock {

struct Batch {
    qint64 srNo = 0;
    QString brand;
    QString type;
    Account supplier;
    qint64 units = 0;
    Amount unitPrice;
    QDate date;
};

/// Each batch as it was loaded, by its SrNo.
using LoadedBatches = std::map<qint64, HeldDocument>;

void emptyBuffer(db::Connection& db);
/// Replaces the buffer's rows by the consumable's batches, and returns them as they stand.
LoadedBatches loadBatches(db::Connection& db, const Consumable& consumable);
/// The rows that are not marked as deleted, the oldest first.
Rows bufferedBatches(db::Connection& db);

Outcome<> modifyBufferedBatch(db::Connection& db, const Batch& batch);
Outcome<> markBatchDeleted(db::Connection& db, qint64 srNo);

// These two empty the buffer. They leave alone a batch that another workstation has changed or deleted since
// it was loaded, or made a batch of another consumable, and return how many of those there were.
Outcome<int> saveBuffer(db::Connection& db, const Consumable& loaded, const LoadedBatches& batches);
Outcome<int> deleteBufferedBatches(db::Connection& db, const Consumable& loaded,
                                   const LoadedBatches& batches);

inline const QString noBatchPicked = "Stock is missing, please select stock";

} // namespace qorb::stock
