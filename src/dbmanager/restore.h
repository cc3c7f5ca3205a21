#pragma once

#include "platform/database/backup.h"

namespace qorb::dbmanager {

/// What becomes of a table or column that this program does not know: a later version's, or one added by
/// hand.
enum class Unknown { Refused, LeftOut };

/// A text from a backup as a message shows it: a control character in it could move the cursor, colour the
/// terminal or begin a line that looks like another, so each is shown by its code, and so is a backslash.
QString escaped(const QString& text);

/// Replaces the rows of a database that has just been made by those of a backup set. It is all or nothing.
/// Returns what it has left out, in words.
QStringList restoreRows(db::Connection& connection, db::BackupFile& backup, int set, Unknown unknown);

} // namespace qorb::dbmanager
