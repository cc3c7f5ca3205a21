/*
 * Finds, tests and claims document numbers among the rows that the condition of a series selects.
 */
#include "orders/document_number.h"

namespace qorb::orders {

qint64 NumberSeries::next(db::Connection& db) const {
    const QString sql = QString("SELECT MAX(%1) FROM %2 WHERE %3").arg(column, table, condition);
    return db.value(sql, parameters).whole() + 1;
}

bool NumberSeries::holds(db::Connection& db, qint64 number) const {
    db::Parameters values = parameters;
    // Comes last because its placeholder follows those of the condition.
    values.emplace_back(number);
    return db.exists(QString("SELECT 1 FROM %1 WHERE %2 AND %3 = ?").arg(table, condition, column), values);
}

qint64 NumberSeries::claim(db::Connection& db, const DocumentNumber& number) const {
    Q_ASSERT(db.inTransaction());
    // A proposed 42 that is taken gives way to next(); a typed 42 is returned even if taken, so
    // the caller must test it.
    return number.proposed && holds(db, number.value) ? next(db) : number.value;
}

} // namespace qorb::orders
