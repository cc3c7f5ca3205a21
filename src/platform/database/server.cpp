/*
 * Turns a server type and name into a place of databases, and finds, makes, renames and drops
 * databases there. Server holds the steps that both kinds share, such as checking names and
 * matching them without regard to case, and leaves the work on files or SQL to the overrides of
 * FolderServer and PostgresServer. A database that must appear whole is claimed, made and filled
 * under a staging name, closed, and then renamed. Names are checked before they become part of a
 * path or a quoted SQL name, so the overrides put them in as they are.
 */
#include "platform/database/server.h"

#include "platform/database/private_files.h"
#include "platform/files/private_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qorb::db {
namespace {

/// What passes can neither leave a folder nor end a quoted name.
void checkDatabaseName(const QString& name) {
    // One first character and up to 62 more make 63. A dot, a blank or "~" cannot come first. A
    // blank at the end passes here, so that an existing database of such a name can still be
    // reached; checkNewName() refuses it for new ones.
    static const QRegularExpression form(R"(\A[A-Za-z0-9_][A-Za-z0-9_ .()-]{0,62}\z)");
    if (!form.match(name).hasMatch()) {
        throw Error(
            Error::Kind::BadName,
            QString(
                "\"%1\" cannot be the name of a database: use up to 63 letters, digits, blanks and _ . ( ) -, "
                "and no blank at either end")
                .arg(name));
    }
}

/// A database that is being made whole; no database name can begin so. PostgreSQL would cut a longer one, and
/// two names that differ only in their last letter would then share it.
QString stagingName(const QString& database) {
    constexpr int longest = 63;
    constexpr int hashSize = 8;
    // A name of 62 letters becomes 63 with the "~". One of 63 keeps its first 54, and "~" and 8
    // hash digits bring it to 63 again.
    if (database.size() < longest)
        return '~' + database;
    // The hash is taken of the lower-case name, so that names differing only in case get staging
    // names that differ only in case. claim() and the clearing in createWhole() rely on that.
    const QByteArray hash = QCryptographicHash::hash(database.toLower().toUtf8(), QCryptographicHash::Sha256)
                                .toHex()
                                .left(hashSize);
    return '~' + database.left(longest - 1 - hashSize) + QString::fromLatin1(hash);
}

/// A database is the file <name>.mdf, or a file elsewhere whose path stands in <name>.link.
class FolderServer final : public Server {
public:
    explicit FolderServer(const QString& folder) : m_folder(folder) {}

    QString location() const override { return m_folder.absolutePath(); }

private:
    QStringList allDatabases() const override {
        QStringList names;
        // completeBaseName() takes off the last suffix alone, so a database "a.b" in a.b.mdf keeps
        // its dot.
        for (const QFileInfo& file :
             m_folder.entryInfoList({"*.mdf", "*.link"}, QDir::Files | QDir::CaseSensitive))
            names << file.completeBaseName();
        // A name with both an .mdf and a .link file counts once.
        names.removeDuplicates();
        return names;
    }

    Address addressOf(const QString& database, Login) const override {
        // The folder is the program's own, so one that an earlier version left open is closed before use.
        QString why = closeOwnFolder(m_folder.absolutePath());
        // The link decides which file is opened, so who may write to it is checked before fileOf()
        // reads it.
        if (why.isEmpty())
            why = whyOthersCouldWrite(linkFile(database));
        if (!why.isEmpty())
            throw notOpened(database, why);
        return {.engine = Engine::Sqlite, .database = fileOf(database)};
    }

    void createNew(const QString& database, const QString& file) const override {
        const QString path = file.isEmpty() ? ownFile(database) : QFileInfo(file).absoluteFilePath();
        if (const QString why = makePrivateFolder(m_folder.absolutePath()); !why.isEmpty())
            throw Error(Error::Kind::CannotConnect, why);
        // SQLite gives the journal files that it makes the rights of this one.
        QFile data(path);
        // NewOnly makes the opening fail where a file already exists, so no file is overwritten,
        // and the rights are given as the file is made.
        if (!data.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            throw Error(Error::Kind::CannotConnect,
                        QString("%1 cannot be created: %2").arg(path, data.errorString()));
        keepFileToOwner(path);
        // A database in its usual place needs no link; fileOf() finds it by its name.
        if (path == ownFile(database))
            return;

        // QSaveFile writes beside the target and puts the file in place at commit(), so no reader
        // meets half a path.
        QSaveFile link(linkFile(database));
        if (!link.open(QFile::WriteOnly) || !link.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
            link.write(path.toUtf8()) < 0 || !link.commit()) {
            // Without its link the new file could not be found by name, so a failure takes it away
            // again.
            data.remove();
            throw Error(Error::Kind::CannotConnect,
                        QString("%1 cannot be written: %2").arg(link.fileName(), link.errorString()));
        }
    }

    void dropExisting(const QString& database) const override {
        // Read while the link is still there: once it is gone, fileOf() would answer with the .mdf
        // file in the folder.
        const QString path = fileOf(database);
        // A file that is already gone is no failure, so its leftover link can still be cleared.
        if (QFile::exists(path) && !QFile::remove(path))
            throw Error(Error::Kind::Statement, path + " cannot be removed");
        // These may well not exist, so the result is not looked at. A journal left behind would
        // lie beside the next database of this name.
        for (const QString& companion : {path + "-wal", path + "-shm", linkFile(database)})
            QFile::remove(companion);
    }

    // Moves the .mdf file alone. That is enough for a staging database, which has no link, as long
    // as it is closed: a journal would stay behind under the old name.
    void rename(const QString& from, const QString& to) const override {
        const QByteArray source = QFile::encodeName(ownFile(from));
        const QByteArray target = QFile::encodeName(ownFile(to));
        // Either name holds the whole file at every moment, and an existing file is never replaced.
        bool renamed = ::renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE) == 0;
        // link() fails where the target exists, so this way replaces nothing either. Between the
        // two calls both names lead to the same file.
        if (!renamed && errno == EINVAL) // a file system that cannot do that
            renamed = ::link(source, target) == 0 && ::unlink(source) == 0;
        if (!renamed)
            throw Error(
                Error::Kind::Statement,
                QString("%1 cannot become %2: %3").arg(ownFile(from), ownFile(to), qt_error_string(errno)));
        // Writing the folder to disk lets the new name outlast a power cut. The rename has already
        // happened, so a failure here is not reported.
        const int folder = ::open(QFile::encodeName(m_folder.absolutePath()), O_RDONLY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }

    /// Two runs in one folder wait for nothing else.
    std::shared_ptr<void> claim(const QString&) const override {
        // The lock is taken on the folder itself, so the folder has to exist first.
        if (const QString why = makePrivateFolder(m_folder.absolutePath()); !why.isEmpty())
            throw Error(Error::Kind::CannotConnect, why);
        const int folder =
            ::open(QFile::encodeName(m_folder.absolutePath()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // LOCK_NB answers at once instead of waiting for the other run to finish.
        if (folder < 0 || ::flock(folder, LOCK_EX | LOCK_NB) != 0) {
            if (folder >= 0)
                ::close(folder);
            throw Error(Error::Kind::Busy,
                        QString("Another database is being made in %1, please try again when it is done")
                            .arg(m_folder.absolutePath()));
        }
        // The lock lasts as long as this descriptor is open, so the last copy of the pointer gives
        // it back. The system closes the descriptor of a killed run, and O_CLOEXEC keeps it out of
        // programs that this one starts.
        return {new int(folder), [](void* held) {
                    ::close(*static_cast<int*>(held));
                    delete static_cast<int*>(held);
                }};
    }

    QString ownFile(const QString& database) const { return m_folder.absoluteFilePath(database + ".mdf"); }
    QString linkFile(const QString& database) const { return m_folder.absoluteFilePath(database + ".link"); }

    // A link wins over an .mdf file of the same name. trimmed() allows for a line end after the
    // path.
    QString fileOf(const QString& database) const {
        QFile link(linkFile(database));
        return link.open(QFile::ReadOnly) ? QString::fromUtf8(link.readAll()).trimmed() : ownFile(database);
    }

    QDir m_folder;
};

// Lists, makes, renames and drops databases through a connection to the database "postgres",
// opened anew for each statement, because PostgreSQL neither drops nor renames the database that a
// session is connected to.
class PostgresServer final : public Server {
public:
    PostgresServer(Address owner, QString workstationLogin)
        : m_owner(std::move(owner)), m_workstationLogin(std::move(workstationLogin)) {}

    QString location() const override { return m_owner.host; }

private:
    QStringList allDatabases() const override {
        // Leaves out the templates; "postgres" itself is in the list.
        return catalogue().texts("SELECT datname FROM pg_database WHERE NOT datistemplate");
    }

    Address addressOf(const QString& database, Login login) const override {
        Address address = m_owner;
        address.database = database;
        // Only the login changes; the host, port, password and certificate stay those of the
        // owner.
        if (login == Login::Workstation)
            address.login = m_workstationLogin;
        return address;
    }

    // The file is ignored, as the server chooses where its data lies. template0 is named because
    // PostgreSQL lets a copy of it, unlike one of template1, differ in encoding and locale.
    void createNew(const QString& database, const QString&) const override {
        // In the C locale PostgreSQL folds and sorts letters exactly as SQLite does.
        catalogue().execute(
            QString(R"(CREATE DATABASE "%1" TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C')").arg(database));
    }

    void dropExisting(const QString& database) const override {
        catalogue().execute(QString(R"(DROP DATABASE "%1")").arg(database));
    }

    void rename(const QString& from, const QString& to) const override {
        catalogue().execute(QString(R"(ALTER DATABASE "%1" RENAME TO "%2")").arg(from, to));
    }

    /// The server lets go of the lock when the run's session ends, as it does when the run is killed. Names
    /// that differ only in their letters' case share one.
    std::shared_ptr<void> claim(const QString& database) const override {
        constexpr int stagingLocks = 7311; // apart from those that other programs may take
        auto held = std::make_shared<Connection>(addressOf("postgres", Login::Owner));
        // The first key sets these locks apart and the second is a hash of the staging name. Two
        // names that share a hash would only make one run report Busy without need.
        if (held->value("SELECT pg_try_advisory_lock(CAST(? AS integer), hashtext(CAST(? AS text)))",
                        {stagingLocks, stagingName(database).toLower()})
                .whole() != 1) {
            throw Error(
                Error::Kind::Busy,
                QString("The database %1 is being made by another run, please try again when it is done")
                    .arg(database));
        }
        // The connection itself is the claim: the caller must keep it for as long as the lock is
        // needed.
        return held;
    }

    Connection catalogue() const { return Connection(addressOf("postgres", Login::Owner)); }

    Address m_owner;
    QString m_workstationLogin;
};

std::unique_ptr<Server> offlineServer(const QString& name, const Settings& settings) {
    // Looked up in capitals, so "main" finds the entry "MAIN"; an entry with small letters in its
    // name would not be found.
    const QString folder = settings.offlineFolders.value(name.toUpper());
    if (folder.isEmpty())
        throw Error(Error::Kind::BadName,
                    QString("The settings name no folder for the OFFLINE server \"%1\"").arg(name));
    return std::make_unique<FolderServer>(folder);
}

std::unique_ptr<Server> localServer(const QString& name, const Settings& settings) {
    if (name.isEmpty())
        throw Error(Error::Kind::BadName, "The server has no name");
    // A name without an entry in the settings is taken as the address itself.
    const NetworkAddress address = settings.localAddresses.value(name.toUpper(), {name});
    return std::make_unique<PostgresServer>(Address{.engine = Engine::Postgres,
                                                    .host = address.host,
                                                    .port = address.port,
                                                    .login = "korvels",
                                                    .password = settings.localPassword},
                                            "sa");
}

std::unique_ptr<Server> onlineServer(const QString& name, const HostedService& hosted) {
    // Both names lead to the same hosted service, and here their letter case counts.
    if (name != "KORVELSSOFT" && name != "SERVER")
        throw Error(Error::Kind::BadName, "The ONLINE server is KORVELSSOFT or SERVER");
    if (hosted.address.host.isEmpty() || hosted.rootCertificate.isEmpty())
        throw Error(Error::Kind::BadName, "The settings name no hosted service");
    // The hosted login serves as owner and as workstation, so the choice of Login makes no
    // difference here.
    return std::make_unique<PostgresServer>(Address{.engine = Engine::Postgres,
                                                    .host = hosted.address.host,
                                                    .port = hosted.address.port,
                                                    .login = hosted.login,
                                                    .password = hosted.password,
                                                    .rootCertificate = hosted.rootCertificate},
                                            hosted.login);
}

} // namespace

void Server::checkNewName(const QString& database) {
    checkDatabaseName(database);
    // The pattern has already refused a blank at the start, so this catches one at the end.
    if (database != database.trimmed()) {
        throw Error(
            Error::Kind::BadName,
            QString("\"%1\" cannot be the name of a database: use up to 63 letters, digits, blanks and "
                    "_ . ( ) -, and no blank at either end")
                .arg(database));
    }
}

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
    names.removeIf([&](const QString& name) {
        // stagingName({}) is just "~", so this hides every database that is still being made.
        // allDatabases() goes on showing them, which createWhole() needs.
        return !name.startsWith(prefix, Qt::CaseInsensitive) || name.startsWith(stagingName({}));
    });
    names.sort(Qt::CaseInsensitive);
    return names;
}

// An empty answer can only mean that there is none, because the check refuses an empty name.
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
        // The name is tried as given first, so the usual case needs no list.
        return open(database, login);
    } catch (const Error&) {
        // The list is read only now, because a hosted service need not let its customers read it.
        const QString stored = storedName(database);
        // The first error stands when there is no such database, or when the spelling was right
        // and a second try would be the same. Given "sales" where the server has "Sales", the
        // second try opens "Sales".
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
    checkNewName(database);
    // Compares without regard to case, so "sales" is refused beside "Sales" even where the engine
    // or the file system would keep both.
    if (has(database))
        throw Error(Error::Kind::BadName, QString("There is already a database %1").arg(database));
    createNew(database, file);
}

void Server::createWhole(const QString& database, const std::function<void(Connection&)>& fill) const {
    checkNewName(database);
    const QString staging = stagingName(database);
    // Claimed before the clearing, which would otherwise drop the staging database that another
    // run is filling. It is held until this method ends, and so covers the clearing after a
    // failure too.
    const std::shared_ptr<void> claimed = claim(database);
    for (const QString& part : allDatabases()) {
        if (part.compare(staging, Qt::CaseInsensitive) == 0) // what a killed run left
            dropExisting(part);
    }
    if (has(database))
        throw Error(Error::Kind::BadName, QString("There is already a database %1").arg(database));
    // No file is given, so a folder keeps the staging database under its own name, where rename()
    // looks for it.
    createNew(staging, {});
    try {
        // The connection ends with this statement. PostgreSQL refuses to rename a database that
        // has sessions, and SQLite clears its journals when the last connection closes.
        fill(*open(staging, Login::Owner)); // and closed before it is renamed
        rename(staging, database);
    } catch (...) {
        // A failure of the clearing is swallowed here, so that the caller gets the one that
        // stopped the work.
        try {
            dropExisting(staging);
        } catch (const Failure&) { // the next run clears it
        }
        throw;
    }
}

void Server::drop(const QString& database) const {
    const QString stored = storedName(database);
    // The stored spelling is dropped, not the given one, because letter case counts in quoted
    // names and in file names.
    if (stored.isEmpty())
        throw Error(Error::Kind::BadName, "database does not exist");
    dropExisting(stored);
}

} // namespace qorb::db
