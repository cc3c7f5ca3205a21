#pragma once

#include "platform/database/connection.h"

namespace qorb {

/// Whether the database manager has stamped a structure that this program does not know yet.
bool isNewerThanProgram(db::Connection& db);

/// Changes the one row that the report views read, inside the caller's transaction. All workstations share
/// it, so a report writes it and fetches its rows in one transaction.
void writeReportParameters(db::Connection& db, const db::Record& parameters);

/// The different texts of a column without regard to case, in order, each spelt as one of its rows has it.
/// An index must begin with lower(column).
QStringList differentTexts(db::Connection& db, const QString& table, const QString& column);

} // namespace qorb
