#pragma once

#include "platform/database/structure.h"

namespace qorb::dbmanager {

/// The tables that hold the books. An upgrade adds what they lack and keeps their rows.
const std::vector<db::Table>& lastingTables();

/// The work tables and the report parameter row. Every run makes them anew.
const std::vector<db::Table>& workTables();

/// There are no keys; an index only serves a look-up or a report.
struct Index {
    QString name;
    QString table;
    QString columns;
    /// When set, only the rows that meet it are indexed.
    QString condition;
};

const std::vector<Index>& indexes();
/// What earlier versions indexed and this one has no use for.
const QStringList& retiredIndexes();

} // namespace qorb::dbmanager
