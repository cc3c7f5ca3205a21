/*
 * Keeps the one closing date and compares document dates with it. The comparisons all end in
 * checkAfterClosing(), which also refuses when no closing date is stored.
 */
#include "core/closing_date_book.h"

#include <algorithm>

namespace qorb {

std::optional<QDate> closingDate(db::Connection& db) {
    const Value stored = db.value("SELECT ClosingDate FROM tblClosingDate");
    return stored.isNull() ? std::nullopt : std::optional(stored.date());
}

Outcome<QDate> requiredClosingDate(db::Connection& db) {
    if (const std::optional<QDate> closed = closingDate(db))
        return *closed;
    return Refusal{"Closing date is missing, please specify closing date"};
}

HeldDocument heldClosingDate(db::Connection& db) {
    // One row, which needs no order.
    return {db,
            "The closing date",
            {{.table = "tblClosingDate", .condition = "1 = 1", .columns = "ClosingDate, 0 AS SrNo"}},
            "Date"};
}

void saveClosingDate(db::Connection& db, QDate date) {
    // The first save finds no row to update and inserts one; later saves change that row, so the
    // table keeps a single one.
    if (db.update("tblClosingDate", {{"ClosingDate", date}}) == 0)
        db.insert("tblClosingDate", {{"ClosingDate", date}});
}

Outcome<> checkAfterClosing(db::Connection& db, QDate date, const QString& field) {
    const Outcome<QDate> closed = requiredClosingDate(db);
    if (closed.refused())
        return closed.refusal();
    if (date <= *closed)
        return Refusal{"Sorry, you enter wrong date because data has closed at this date", field};
    return {};
}

Outcome<> checkStoredAfterClosing(db::Connection& db, std::initializer_list<QDate> stored,
                                  const QString& field) {
    Q_ASSERT(stored.size() > 0);
    // If the earliest date is open, so are the rest; the list must hold at least one.
    return checkAfterClosing(db, std::min(stored), field);
}

Outcome<> checkNotBeforeClosing(db::Connection& db, QDate date, const QString& field) {
    // With the books closed to 31 December, that day is checked as 1 January and passes, while 30
    // December is checked as the 31st and refused.
    return checkAfterClosing(db, date.addDays(1), field);
}

} // namespace qorb
