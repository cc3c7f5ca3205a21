#pragma once

#include "platform/database/connection.h"

namespace qorb::orders {

struct DocumentNumber {
    qint64 value = 0;
    /// The window proposed it for a new document. Whatever is stored under it is another workstation's.
    bool proposed = false;
};

/// The rows of a table whose documents are numbered together.
struct NumberSeries {
    /// The highest number, plus one.
    qint64 next(db::Connection& db) const;
    bool holds(db::Connection& db, qint64 number) const;
    /// The number to save under: the next free one when a proposed number has been taken meanwhile.
    qint64 claim(db::Connection& db, const DocumentNumber& number) const;

    QString table;
    QString column;
    QString condition = "1 = 1";
    db::Parameters parameters;
};

} // namespace qorb::orders
