#pragma once

#include "platform/database/backup.h"

namespace qorb::dbmanager {

/// Replaces the rows of a database that has just been made by those of a backup set. It is all or nothing.
/// A table or column that this program does not know is refused, since its data would be lost.
void restoreRows(db::Connection& connection, db::BackupFile& backup, int set);

} // namespace qorb::dbmanager
