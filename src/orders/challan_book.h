#pragma once

#include "orders/line_book.h"

namespace qorb::orders {

inline const LineBook challanBook{"tblDeliveryChallan", "DeliveryChallanNo", "delivery challan"};

/// One item that is delivered. It quotes the order by its texts, and is not checked against it.
struct ChallanLine {
    LineKey key;
    Heading heading;
    QString gateEntryNo;
    QString cartons;
    QString partyPONo;
    QString description;
    QString demandNo;
    qint64 quantity = 0;
    QString unit;
};

/// Returns the number of the challan that the line went into.
Outcome<qint64> addChallanLine(db::Connection& db, const ChallanLine& line, HeldDocument& held);
Outcome<> modifyChallanLine(db::Connection& db, const ChallanLine& line, HeldDocument& held);
/// All columns of the line.
std::optional<Row> storedChallanLine(db::Connection& db, qint64 recordNo);

} // namespace qorb::orders
