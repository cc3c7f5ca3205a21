#include "platform/database/server.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace qorb::db {
namespace {

/// What passes can neither leave a folder nor end a quoted name.
void checkDatabaseName(const QString& name) {
    static const QRegularExpression form(R"(\A[A-Za-z0-9_][A-Za-z0-9_ .()-]{0,62}\z)");
    if (!form.match(name).hasMatch()) {
        throw Error(
            Error::Kind::BadName,
            QString(
                "\"%1\" cannot be the name of a database: use up to 63 letters, digits, blanks and _ . ( ) -")
                .arg(name));
    }
}

/// A database is the file <name>.mdf, or a file elsewhere whose path stands in <name>.link.
class FolderServer final : public Server {
public:
    explicit FolderServer(const QString& folder) : m_folder(folder) {}

    QString location() const override { return m_folder.absolutePath(); }

private:
    QStringList allDatabases() const override {
        QStringList names;
        for (const QFileInfo& file :
             m_folder.entryInfoList({"*.mdf", "*.link"}, QDir::Files | QDir::CaseSensitive))
            names << file.completeBaseName();
        names.removeDuplicates();
        return names;
    }

    Address addressOf(const QString& database, Login) const override {
        return {.engine = Engine::Sqlite, .database = fileOf(database)};
    }

    void createNew(const QString& database, const QString& file) const override {
        const QString path = file.isEmpty() ? ownFile(database) : QFileInfo(file).absoluteFilePath();
        m_folder.mkpath(".");
        QFile::setPermissions(m_folder.absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // SQLite gives the journal files that it makes the rights of this one.
        QFile data(path);
        if (!data.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            throw Error(Error::Kind::CannotConnect,
                        QString("%1 cannot be created: %2").arg(path, data.errorString()));
        if (path == ownFile(database))
            return;

        QSaveFile link(linkFile(database));
        if (!link.open(QFile::WriteOnly) || link.write(path.toUtf8()) < 0 || !link.commit()) {
            data.remove();
            throw Error(Error::Kind::CannotConnect,
                        QString("%1 cannot be written: %2").arg(link.fileName(), link.errorString()));
        }
    }

    void dropExisting(const QString& database) const override {
        const QString path = fileOf(database);
        if (QFile::exists(path) && !QFile::remove(path))
            throw Error(Error::Kind::Statement, path + " cannot be removed");
        for (const QString& companion : {path + "-wal", path + "-shm", linkFile(database)})
            QFile::remove(companion);
    }

    QString ownFile(const QString& database) const { return m_folder.absoluteFilePath(database + ".mdf"); }
    QString linkFile(const QString& database) const { return m_folder.absoluteFilePath(database + ".link"); }

    QString fileOf(const QString& database) const {
        QFile link(linkFile(database));
        return link.open(QFile::ReadOnly) ? QString::fromUtf8(link.readAll()).trimmed() : ownFile(database);
    }

    QDir m_folder;
};

class PostgresServer final : public Server {
public:
    PostgresServer(Address owner, QString workstationLogin)
        : m_owner(std::move(owner)), m_workstationLogin(std::move(workstationLogin)) {}

    QString location() const override { return m_owner.host; }

private:
    QStringList allDatabases() const override {
        return catalogue().texts("SELECT datname FROM pg_database WHERE NOT datistemplate");
    }

    Address addressOf(const QString& database, Login login) const override {
        Address address = m_owner;
        address.database = database;
        if (login == Login::Workstation)
            address.login = m_workstationLogin;
        return address;
    }

    void createNew(const QString& database, const QString&) const override {
        // In the C locale PostgreSQL folds and sorts letters exactly as SQLite does.
        catalogue().execute(
            QString(R"(CREATE DATABASE "%1" TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C')").arg(database));
    }

    void dropExisting(const QString& database) const override {
        catalogue().execute(QString(R"(DROP DATABASE "%1")").arg(database));
    }

    Connection catalogue() const { return Connection(addressOf("postgres", Login::Owner)); }

    Address m_owner;
    QString m_workstationLogin;
};

std::unique_ptr<Server> offlineServer(const QString& name, const Settings& settings) {
    const QString folder = settings.offlineFolders.value(name.toUpper());
    if (folder.isEmpty())
        throw Error(Error::Kind::BadName,
                    QString("The settings name no folder for the OFFLINE server \"%1\"").arg(name));
    return std::make_unique<FolderServer>(folder);
}

std::unique_ptr<Server> localServer(const QString& name, const Settings& settings) {
    if (name.isEmpty())
        throw Error(Error::Kind::BadName, "The server has no name");
    const NetworkAddress address = settings.localAddresses.value(name.toUpper(), {name});
    return std::make_unique<PostgresServer>(Address{.engine = Engine::Postgres,
                                                    .host = address.host,
                                                    .port = address.port,
                                                    .login = "korvels",
                                                    .password = settings.localPassword},
                                            "sa");
}

std::unique_ptr<Server> onlineServer(const QString& name, const HostedService& hosted) {
    if (name != "KORVELSSOFT" && name != "SERVER")
        throw Error(Error::Kind::BadName, "The ONLINE server is KORVELSSOFT or SERVER");
    if (hosted.address.host.isEmpty() || hosted.rootCertificate.isEmpty())
        throw Error(Error::Kind::BadName, "The settings name no hosted service");
    return std::make_unique<PostgresServer>(Address{.engine = Engine::Postgres,
                                                    .host = hosted.address.host,
                                                    .port = hosted.address.port,
                                                    .login = hosted.login,
                                                    .password = hosted.password,
                                                    .rootCertificate = hosted.rootCertificate},
                                            hosted.login);
}

} // namespace

std::unique_ptr<Server> Server::named(const QString& type, const QString& name, const Settings& settings) {
    if (type == "OFFLINE")
        return offlineServer(name, settings);
    if (type == "LOCAL")
        return localServer(name, settings);
    if (type == "ONLINE")
        return onlineServer(name, settings.hosted);
    throw Error(Error::Kind::BadName, "The server type is OFFLINE, LOCAL or ONLINE");
}

QStringList Server::databases(const QString& prefix) const {
    QStringList names = allDatabases();
    names.removeIf([&](const QString& name) { return !name.startsWith(prefix, Qt::CaseInsensitive); });
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString Server::storedName(const QString& database) const {
    checkDatabaseName(database);
    for (const QString& name : allDatabases()) {
        if (name.compare(database, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

bool Server::has(const QString& database) const {
    return !storedName(database).isEmpty();
}

std::unique_ptr<Connection> Server::connect(const QString& database, Login login) const {
    checkDatabaseName(database);
    try {
        return open(database, login);
    } catch (const Error&) {
        // The list is read only now, because a hosted service need not let its customers read it.
        const QString stored = storedName(database);
        if (stored.isEmpty() || stored == database)
            throw;
        return open(stored, login);
    }
}

std::unique_ptr<Connection> Server::open(const QString& database, Login login) const {
    const Address address = addressOf(database, login);
    try {
        return std::make_unique<Connection>(address);
    } catch (const Error& error) {
        // The engine's own words ("file is not a database") name neither.
        if (error.kind() != Error::Kind::Damaged)
            throw;
        throw Error(error.kind(), QString("The database %1 cannot be opened, its file %2 is damaged: %3")
                                      .arg(database, address.database, error.message()));
    }
}

void Server::create(const QString& database, const QString& file) const {
    if (has(database))
        throw Error(Error::Kind::BadName, QString("There is already a database %1").arg(database));
    createNew(database, file);
}

void Server::drop(const QString& database) const {
    const QString stored = storedName(database);
    if (stored.isEmpty())
        throw Error(Error::Kind::BadName, "database does not exist");
    dropExisting(stored);
}

} // namespace qorb::db
