/*
 * Hands a backup to db::writeBackup() on the connection given at construction, and puts one
 * heading on whatever Failure comes out of it.
 */
#include "core/backup_restore.h"

#include "platform/database/backup.h"

namespace qorb {

void BackupRestore::BackupDatabaseToFile(const QString& databaseName, const QString& path,
                                         const std::function<void()>& meanwhile) {
    try {
        db::writeBackup(m_connection, databaseName, path, meanwhile);
    } catch (const Failure& failure) {
        throw Failure("The backup has failed. " + failure.message());
    }
}

} // namespace qorb
