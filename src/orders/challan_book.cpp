#include "orders/challan_book.h"

namespace qorb::orders {
namespace {

LineBook::Line columnsOf(const ChallanLine& line) {
    return {.key = line.key,
            .heading = line.heading,
            .header = {{"GateEntryNo", line.gateEntryNo}, {"CTN", line.cartons}},
            .item = {{"PONo", line.partyPONo},
                     {"Description", line.description},
                     {"DemandNo", line.demandNo},
                     {"Quantity", line.quantity},
                     {"Type", line.unit}}};
}

} // namespace

Outcome<qint64> addChallanLine(db::Connection& db, const ChallanLine& line, HeldDocument& held) {
    return challanBook.add(db, columnsOf(line), held);
}

Outcome<> modifyChallanLine(db::Connection& db, const ChallanLine& line, HeldDocument& held) {
    return challanBook.modify(db, columnsOf(line), held);
}

std::optional<Row> storedChallanLine(db::Connection& db, qint64 recordNo) {
    return db.firstRow("SELECT * FROM tblDeliveryChallan WHERE RecordNo = ?", {recordNo});
}

} // namespace qorb::orders
