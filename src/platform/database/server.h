#pragma once

#include "platform/database/connection.h"
#include "platform/settings/settings.h"

#include <memory>

namespace qorb::db {

/// A place that keeps databases: a folder of SQLite files, or a PostgreSQL server.
class Server {
public:
    /// On a LOCAL server the owner is "korvels" and a workstation is "sa"; elsewhere they are the same.
    enum class Login { Owner, Workstation };

    /// Throws an Error, saying why, unless a new database may take this name. One of a blank at either end
    /// would look the same as the name without it.
    static void checkNewName(const QString& database);

    /// The server of type "OFFLINE", "LOCAL" or "ONLINE" with this name. Throws an Error when the type or
    /// the name means nothing here.
    static std::unique_ptr<Server> named(const QString& type, const QString& name, const Settings& settings);

    virtual ~Server() = default;

    /// The folder or the host.
    virtual QString location() const = 0;
    /// The databases whose names begin so, in order. Names are matched without regard to case.
    QStringList databases(const QString& prefix = {}) const;
    bool has(const QString& database) const;

    std::unique_ptr<Connection> connect(const QString& database, Login login) const;

    /// Makes an empty database under a name that is not in use. An OFFLINE server keeps it in `file` when
    /// one is given, and never overwrites a file.
    void create(const QString& database, const QString& file = {}) const;
    /// Makes a new database that `fill` fills under a name of its own, which no list shows, and gives it its
    /// name only when it is whole: no failure, and no killed process, leaves a part of it under that name.
    /// What a run that was killed left behind is cleared first, whatever the letters of its name, and though
    /// the name has been taken since.
    void createWhole(const QString& database, const std::function<void(Connection&)>& fill) const;
    void drop(const QString& database) const;

protected:
    virtual QStringList allDatabases() const = 0;
    virtual Address addressOf(const QString& database, Login login) const = 0;
    virtual void createNew(const QString& database, const QString& file) const = 0;
    virtual void dropExisting(const QString& database) const = 0;
    /// Gives a database that nobody is connected to a name that is free.
    virtual void rename(const QString& from, const QString& to) const = 0;
    /// Held while a database is made whole, where nothing else keeps two runs from clearing each other's.
    virtual std::shared_ptr<void> claim(const QString& database) const = 0;

private:
    std::unique_ptr<Connection> open(const QString& database, Login login) const;
    /// The name as the server spells it; empty when it has no such database.
    QString storedName(const QString& database) const;
};

} // namespace qorb::db
