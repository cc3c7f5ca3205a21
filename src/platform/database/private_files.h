#pragma once

#include <QString>

namespace qorb::db {

/// Makes the folder and every folder above it that is missing, each for its owner's eyes only, whatever the
/// umask; the folder itself is made its owner's alone also when it existed. False when it cannot.
bool makePrivateFolder(const QString& path);

/// Gives a file that this account owns to it alone, whatever the umask.
void keepFileToOwner(const QString& path);

/// Throws an Error that says why, when another account of this machine owns the database file or its folder,
/// or may write into the folder: it could have put the file there, or could change it.
void checkIsOwnDatabase(const QString& file);

} // namespace qorb::db
