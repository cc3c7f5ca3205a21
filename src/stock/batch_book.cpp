/*
 * Corrections of stock batches pass through a buffer table. loadBatches() copies one consumable's
 * batches into it and holds each as it stands; modifyBufferedBatch() and markBatchDeleted() change
 * the buffer alone; writeBuffer() then carries the rows back to tblStock. The consumable and the
 * map from loading must be handed back at saving, because a row without a held batch counts as
 * missed.
 */
#include "stock/batch_book.h"

namespace qorb::stock {
namespace {

// Units may fall as far as the quantity issued but not below it: with 40 issued, 40 passes and 39
// is refused.
Outcome<> checkUnits(db::Connection& db, qint64 srNo, qint64 units) {
    const qint64 issued = db.value("SELECT Issue FROM tblStock WHERE SrNo = ?", {srNo}).whole();
    if (units >= issued)
        return {};
    return Refusal{QString("Units can not be less than the %1 already issued from this stock").arg(issued),
                   "Units"};
}

/// The columns that a save writes back. Units issued since are checked again instead.
HeldDocument heldBatch(db::Connection& db, const Consumable& consumable, qint64 srNo) {
    return {db,
            QString("Batch # %1").arg(srNo),
            {{"tblStock", Consumable::condition + " AND SrNo = ?", consumable.parameters({srNo}),
              "BrandName, Type, PartyName, PartyCode, Units, UnitPrice, VDate"}}};
}

// A refusal on one row comes after earlier rows may have been written and leaves the buffer
// filled, so the function needs an open transaction that can take those writes back.
Outcome<int> writeBuffer(db::Connection& db, const Consumable& loaded, const LoadedBatches& batches) {
    Q_ASSERT(db.inTransaction());
    const QString condition = Consumable::condition + " AND SrNo = ?";
    int missed = 0;
    for (const Row& row : db.rows("SELECT * FROM tblStockEmpty")) {
        // The condition uses the consumable as loaded, not as corrected in the row, because the
        // store has the batch under the old one until the update.
        const db::Parameters batch = loaded.parameters({row["SrNo"]});
        if (const auto held = batches.find(row["SrNo"].whole());
            held == batches.end() || held->second.checkUnchanged(db).refused()) {
            ++missed;
        } else if (row["StockDesc"].text() == "DELETE") {
            db.execute("DELETE FROM tblStock WHERE " + condition, batch);
        } else {
            // More may have been issued since the row was corrected.
            const Outcome<> check = checkUnits(db, row["SrNo"].whole(), row["Units"].whole());
            if (check.refused())
                return check.refusal();
            // The date goes by two names, StockDate in the buffer and VDate in the store, so it is
            // set apart from the columns copied by name.
            db::Record record{{"VDate", row["StockDate"].date()}};
            for (const char* column : {"BrandName", "Type", "PartyName", "PartyCode", "Units", "UnitPrice"})
                record.emplace_back(column, row[column]);
            db.update("tblStock", record, condition, batch);
        }
    }
    emptyBuffer(db);
    return missed;
}

Outcome<> changeBufferRow(db::Connection& db, qint64 srNo, const db::Record& record) {
    // No row changes when no batch has been picked or the row has left the buffer; both end in the
    // same refusal.
    if (db.update("tblStockEmpty", record, "SrNo = ?", {srNo}) == 0)
        return Refusal{noBatchPicked, "Units"};
    return {};
}

} // namespace

void emptyBuffer(db::Connection& db) {
    db.execute("DELETE FROM tblStockEmpty");
}

LoadedBatches loadBatches(db::Connection& db, const Consumable& consumable) {
    emptyBuffer(db);
    // Rows start as 'UPDATE', so a save also rewrites batches that nobody corrected, with the
    // values they were loaded with.
    db.execute("INSERT INTO tblStockEmpty (SrNo, BrandName, Type, PartyName, PartyCode, Units, UnitPrice, "
               "StockDate, StockDesc) "
               "SELECT SrNo, BrandName, Type, PartyName, PartyCode, Units, UnitPrice, VDate, 'UPDATE' "
               "FROM tblStock WHERE " +
                   Consumable::condition,
               consumable.parameters());
    LoadedBatches batches;
    // One held document per batch, so that a foreign change to one does not hold back the others.
    for (const Row& row : db.rows("SELECT SrNo FROM tblStockEmpty")) {
        const qint64 srNo = row["SrNo"].whole();
        batches.emplace(srNo, heldBatch(db, consumable, srNo));
    }
    return batches;
}

Rows bufferedBatches(db::Connection& db) {
    return db.rows("SELECT * FROM tblStockEmpty WHERE StockDesc <> 'DELETE' ORDER BY StockDate, SrNo");
}

Outcome<> modifyBufferedBatch(db::Connection& db, const Batch& batch) {
    if (Outcome<> check = checkUnits(db, batch.srNo, batch.units); check.refused())
        return check;
    return changeBufferRow(db, batch.srNo,
                           {{"BrandName", batch.brand},
                            {"Type", batch.type},
                            {"PartyName", batch.supplier.name},
                            {"PartyCode", batch.supplier.code},
                            {"Units", batch.units},
                            {"UnitPrice", batch.unitPrice},
                            {"StockDate", batch.date},
                            {"StockDesc", "UPDATE"}});
}

// The row stays in the buffer, since writeBuffer() must find it to delete the batch;
// bufferedBatches() merely leaves it out.
Outcome<> markBatchDeleted(db::Connection& db, qint64 srNo) {
    return changeBufferRow(db, srNo, {{"StockDesc", "DELETE"}});
}

Outcome<int> saveBuffer(db::Connection& db, const Consumable& loaded, const LoadedBatches& batches) {
    return writeBuffer(db, loaded, batches);
}

Outcome<int> deleteBufferedBatches(db::Connection& db, const Consumable& loaded,
                                   const LoadedBatches& batches) {
    // Without a condition this marks every buffered row, so corrections made before it are
    // dropped.
    db.update("tblStockEmpty", {{"StockDesc", "DELETE"}});
    return writeBuffer(db, loaded, batches);
}

} // namespace qorb::stock
