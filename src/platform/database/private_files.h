#pragma once

#include "platform/database/error.h"

namespace qorb::db {

/// The refusal of a database that another account could have put there or changed, and why.
Error notOpened(const QString& database, const QString& why);

/// Throws an Error that says why, when another account of this machine could have put the database file
/// there or changed it: when it owns or may write to the file, the real file that a symbolic link leads to,
/// or the folder of either, or owns a journal file beside it. SQLite would take such a journal for its own.
void checkIsOwnDatabase(const QString& file);

/// Gives the database file and its journal files to this account alone, as a database made before that rule
/// was not.
void keepDatabaseToOwner(const QString& file);

} // namespace qorb::db
