#pragma once

#include "orders/line_book.h"

namespace qorb::orders {

inline const LineBook orderBook{"tblPurchaseOrder", "PONo", "purchase order"};

/// One item that a customer has ordered.
struct OrderLine {
    LineKey key;
    Heading heading;
    /// The customer's own number for the order, which challans and job cards quote.
    QString partyPONo;
    QString description;
    QString storeIndentNo;
    QString demandNo;
    qint64 quantity = 0;
    QString unit;
    double unitPrice = 0;
};

/// Returns the number of the order that the line went into.
Outcome<qint64> addOrderLine(db::Connection& db, const OrderLine& line, HeldDocument& held);
Outcome<> modifyOrderLine(db::Connection& db, const OrderLine& line, HeldDocument& held);
/// All columns of the line.
std::optional<Row> storedOrderLine(db::Connection& db, const QString& title, qint64 recordNo);

/// The description of every line, repeated ones included, in the order of entry. It is wanted after every
/// saved line, and a year's lines take too long to be read each time.
class OrderDescriptions {
public:
    /// Reads only the lines that were added since the last call.
    const QStringList& catchUp(db::Connection& db);

private:
    QStringList m_descriptions;
    qint64 m_lastSrNo = 0;
};

struct ItemTerms {
    QString unit = "PCS";
    double costPrice = 0;
    double salePrice = 0;
};

QStringList codedItemNames(db::Connection& db);
std::optional<ItemTerms> codedItemTerms(db::Connection& db, const QString& name);

/// An order as its customer names it, under whichever trading title.
struct CustomerOrder {
    QString partyCode;
    QString partyPONo;
};

QStringList customerOrderNumbers(db::Connection& db, const QString& partyCode);
/// Of its first line.
std::optional<QDate> orderDate(db::Connection& db, const CustomerOrder& order);
/// Description and DemandNo of each line, in the order of entry.
Rows orderLines(db::Connection& db, const CustomerOrder& order);
/// Of the lines with the description.
QStringList demandNumbers(db::Connection& db, const CustomerOrder& order, const QString& description);

} // namespace qorb::orders
