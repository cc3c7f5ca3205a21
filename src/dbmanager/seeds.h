#pragma once

#include "platform/database/connection.h"

namespace qorb::dbmanager {

/// Writes the rows that the main program needs, where they are missing, and the structure stamp.
void writeSeedRows(db::Connection& connection, const QString& firstPassword);

} // namespace qorb::dbmanager
