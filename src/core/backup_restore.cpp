#include "core/backup_restore.h"

#include "platform/database/backup.h"

namespace qorb {

void BackupRestore::BackupDatabaseToFile(const QString& databaseName, const QString& path) {
    try {
        db::writeBackup(m_connection, databaseName, path);
    } catch (const Failure& failure) {
        throw Failure("The backup has failed. " + failure.message());
    }
}

} // namespace qorb
