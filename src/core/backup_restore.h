#pragma once

#include "platform/database/connection.h"

namespace qorb {

/// Backs up the open database, with the login that opened it. A backup is restored by the database manager,
/// which alone may make tables.
class BackupRestore {
public:
    explicit BackupRestore(db::Connection& connection) : m_connection(connection) {}

    /// Adds a backup set, labelled with the database's name, to the file, and returns when it is safe on the
    /// disk. A Failure leaves the file's earlier sets as they were. `meanwhile` is called often enough to
    /// keep a window painted.
    void BackupDatabaseToFile(const QString& databaseName, const QString& path,
                              const std::function<void()>& meanwhile = {});

private:
    db::Connection& m_connection;
};

} // namespace qorb
