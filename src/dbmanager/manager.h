#pragma once

#include "dbmanager/restore.h"
#include "platform/database/server.h"

namespace qorb::dbmanager {

inline constexpr auto programName = "Korvels QORB VOSK";
/// The programs list only the databases whose names begin so.
inline constexpr auto accountingYearPrefix = "Korvels";

/// Is told how many thousandths of a run are done.
using Progress = std::function<void(int)>;

/// What the manager does on one server. A failure throws and leaves the server as it was.
class Manager {
public:
    Manager(const QString& serverType, const QString& serverName, const Settings& settings);

    const db::Server& server() const { return *m_server; }

    /// False only when the server itself says that it has no such database; a refused login throws.
    bool has(const QString& database) const;

    /// Brings an existing database up to date.
    void upgradeDatabase(const QString& database, const Progress& progress = {}) const;
    /// Makes a new accounting year, whose name begins with accountingYearPrefix. An OFFLINE server keeps it
    /// in `file` when one is given.
    void createDatabase(const QString& database, const QString& file = {},
                        const Progress& progress = {}) const;
    /// Makes a new accounting year of a backup set, counted from 1. Returns what it has left out, in words.
    QStringList RestoreDatabaseFromFile(const QString& database, db::BackupFile& backup, int set,
                                        Unknown unknown = Unknown::Refused) const;

private:
    std::unique_ptr<db::Connection> ConnectSelectedDatabase(const QString& database) const;
    void createAndFill(const QString& database, const QString& file,
                       const std::function<void(db::Connection&)>& fill) const;

    std::unique_ptr<db::Server> m_server;
    QString m_firstPassword;
};

} // namespace qorb::dbmanager
