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

/// An upgrade makes every one anew, and drops any other whose name begins with "ix" as an earlier version's.
const std::vector<Index>& indexes();

} // namespace qorb::dbmanager
