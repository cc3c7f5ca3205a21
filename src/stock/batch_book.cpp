#include "stock/batch_book.h"

namespace qorb::stock {
namespace {

Outcome<> checkUnits(db::Connection& db, qint64 srNo, qint64 units) {
    const qint64 issued = db.value("SELECT Issue FROM tblStock WHERE SrNo = ?", {srNo}).whole();
    if (units >= issued)
        return {};
    return Refusal{QString("Units can not be less than the %1 already issued from this stock").arg(issued),
                   "Units"};
}

Outcome<> changeBufferRow(db::Connection& db, qint64 srNo, const db::Record& record) {
    if (db.update("tblStockEmpty", record, "SrNo = ?", {srNo}) == 0)
        return Refusal{noBatchPicked, "Units"};
    return {};
}

} // namespace

void emptyBuffer(db::Connection& db) {
    db.execute("DELETE FROM tblStockEmpty");
}

void loadBatches(db::Connection& db, const Consumable& consumable) {
    db.transaction([&] {
        emptyBuffer(db);
        db.execute(
            "INSERT INTO tblStockEmpty (SrNo, BrandName, Type, PartyName, PartyCode, Units, UnitPrice, "
            "StockDate, StockDesc) "
            "SELECT SrNo, BrandName, Type, PartyName, PartyCode, Units, UnitPrice, VDate, 'UPDATE' "
            "FROM tblStock WHERE " +
                Consumable::condition,
            consumable.parameters());
    });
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

Outcome<> markBatchDeleted(db::Connection& db, qint64 srNo) {
    return changeBufferRow(db, srNo, {{"StockDesc", "DELETE"}});
}

Outcome<int> saveBuffer(db::Connection& db, const Consumable& loaded) {
    return db.transaction([&]() -> Outcome<int> {
        const QString condition = Consumable::condition + " AND SrNo = ?";
        int missed = 0;
        for (const Row& row : db.rows("SELECT * FROM tblStockEmpty")) {
            const db::Parameters batch = loaded.parameters({row["SrNo"]});
            if (!db.exists("SELECT 1 FROM tblStock WHERE " + condition, batch)) {
                ++missed;
            } else if (row["StockDesc"].text() == "DELETE") {
                db.execute("DELETE FROM tblStock WHERE " + condition, batch);
            } else {
                // More may have been issued since the row was corrected.
                const Outcome<> check = checkUnits(db, row["SrNo"].whole(), row["Units"].whole());
                if (check.refused())
                    return check.refusal();
                db::Record record{{"VDate", row["StockDate"].date()}};
                for (const char* column :
                     {"BrandName", "Type", "PartyName", "PartyCode", "Units", "UnitPrice"})
                    record.emplace_back(column, row[column]);
                db.update("tblStock", record, condition, batch);
            }
        }
        emptyBuffer(db);
        return missed;
    });
}

Outcome<int> deleteBufferedBatches(db::Connection& db, const Consumable& loaded) {
    return db.transaction([&] {
        db.update("tblStockEmpty", {{"StockDesc", "DELETE"}});
        return saveBuffer(db, loaded);
    });
}

} // namespace qorb::stock
