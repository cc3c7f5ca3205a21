/*
 * Writes and looks up the lines of purchase orders in tblPurchaseOrder, and reads coded items from
 * tblItemCoding. Adding and modifying both check the amount, turn the OrderLine into named columns
 * and leave the write to orderBook. The lookups by customer order share one piece of SQL.
 * OrderDescriptions is the part with a memory: it carries its list and the last SrNo from one call
 * to the next.
 */
#include "orders/order_book.h"

namespace qorb::orders {
namespace {

// Follows a column list and may be continued with a further condition or an ORDER BY. The party
// code must be bound first and the customer's number second, before the values of whatever is
// appended.
const QString ofCustomerOrder = " FROM tblPurchaseOrder WHERE PartyCode = ? AND PartyPONo = ?";

LineBook::Line columnsOf(const OrderLine& line) {
    return {.key = line.key,
            .heading = line.heading,
            .header = {{"PartyPONo", line.partyPONo}},
            .item = {{"Description", line.description},
                     {"JobNo", line.storeIndentNo},
                     {"DemandNo", line.demandNo},
                     {"Quantity", line.quantity},
                     {"Type", line.unit},
                     {"UnitPrice", line.unitPrice}}};
}

/// The printed order shows quantity times price, which has to be an amount.
bool isTooLarge(const OrderLine& line) {
    // The quantity is converted before the multiplication, so the product is not limited to the
    // integer range. A quantity of 1,000,000 at 100,000 gives exactly 1e11, twelve digits, and is
    // too large; 999,999 at the same price passes.
    return static_cast<double>(line.quantity) * line.unitPrice >= 1e11;
}

const Refusal tooLarge{"The amount of this item has more than 11 digits, please check quantity and price",
                       "Quantity"};

} // namespace

Outcome<qint64> addOrderLine(db::Connection& db, const OrderLine& line, HeldDocument& held) {
    // A refused line never gets as far as the book, so neither the table nor the held document is
    // touched.
    return isTooLarge(line) ? tooLarge : orderBook.add(db, columnsOf(line), held);
}

Outcome<> modifyOrderLine(db::Connection& db, const OrderLine& line, HeldDocument& held) {
    return isTooLarge(line) ? tooLarge : orderBook.modify(db, columnsOf(line), held);
}

std::optional<Row> storedOrderLine(db::Connection& db, const QString& title, qint64 recordNo) {
    return db.firstRow("SELECT * FROM tblPurchaseOrder WHERE RecordNo = ? AND TitleName = ?",
                       {recordNo, title});
}

const QStringList& OrderDescriptions::catchUp(db::Connection& db) {
    const qint64 last = db.value("SELECT MAX(SrNo) FROM tblPurchaseOrder").whole();
    m_descriptions +=
        db.texts("SELECT Description FROM tblPurchaseOrder WHERE SrNo > ? AND SrNo <= ? ORDER BY SrNo",
                 {m_lastSrNo, last});
    m_lastSrNo = last;
    return m_descriptions;
}

QStringList codedItemNames(db::Connection& db) {
    return db.texts("SELECT DISTINCT ItemName FROM tblItemCoding ORDER BY ItemName");
}

std::optional<ItemTerms> codedItemTerms(db::Connection& db, const QString& name) {
    // Where an item name was coded more than once, the row with the lowest SrNo supplies the
    // terms.
    const auto item = db.firstRow("SELECT * FROM tblItemCoding WHERE ItemName = ? ORDER BY SrNo", {name});
    if (!item)
        return std::nullopt;
    return ItemTerms{(*item)["UnitType"].text(), (*item)["CostRate"].number(), (*item)["SaleRate"].number()};
}

QStringList customerOrderNumbers(db::Connection& db, const QString& partyCode) {
    return db.texts("SELECT DISTINCT PartyPONo FROM tblPurchaseOrder WHERE PartyCode = ? ORDER BY PartyPONo",
                    {partyCode});
}

std::optional<QDate> orderDate(db::Connection& db, const CustomerOrder& order) {
    // The lowest SrNo decides when lines of the order carry different dates. An order without
    // lines gives null, hence no date.
    const Value date =
        db.value("SELECT VDate" + ofCustomerOrder + " ORDER BY SrNo", {order.partyCode, order.partyPONo});
    return date.isNull() ? std::nullopt : std::optional(date.date());
}

Rows orderLines(db::Connection& db, const CustomerOrder& order) {
    return db.rows("SELECT Description, DemandNo" + ofCustomerOrder + " ORDER BY SrNo",
                   {order.partyCode, order.partyPONo});
}

QStringList demandNumbers(db::Connection& db, const CustomerOrder& order, const QString& description) {
    // The description is the third parameter because its condition comes after the two of the
    // shared text.
    return db.texts("SELECT DemandNo" + ofCustomerOrder + " AND Description = ? ORDER BY SrNo",
                    {order.partyCode, order.partyPONo, description});
}

} // namespace qorb::orders
