#pragma once

#include "platform/database/backup_file.h"
#include "platform/database/connection.h"

namespace qorb::db {

/// Adds the rows of every shared table to the file as one backup set, all as they were at one moment. Others
/// may go on writing. Either engine can read what the other wrote. `afterBlock` is called every few
/// thousand rows, and must not use the connection.
void writeBackup(Connection& connection, const QString& database, const QString& path,
                 const std::function<void()>& afterBlock = {});

/// Hands over the rows of a set a few thousand at a time, table after table; a table without rows comes once.
/// The names of tables and columns are whatever the file says, and must not reach SQL unchecked.
void readBackup(BackupFile& file, int set, const std::function<void(const QString& table, Rows)>& consume);

} // namespace qorb::db
