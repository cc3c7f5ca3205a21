#pragma once

#include "platform/database/connection.h"

namespace qorb::sales {

/// Adds a trading title, without the blanks around it, as part of the caller's transaction.
Outcome<> addTitle(db::Connection& db, const QString& title);

} // namespace qorb::sales
