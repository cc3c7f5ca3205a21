#pragma once

#include "platform/database/connection.h"

namespace qorb::dbmanager {

/// Gives an empty or older database every table, view and seed row, and the structure stamp. The rows of
/// the books are kept. It is all or nothing: a failure throws and leaves the database as it was.
/// `progress` is told how many thousandths are done.
void upgrade(db::Connection& connection, const QString& firstPassword,
             const std::function<void(int)>& progress = {});

/// Those that are missing.
void createIndexes(db::Connection& connection);

} // namespace qorb::dbmanager
