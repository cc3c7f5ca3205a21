#include "dbmanager/manager.h"
#include "dbmanager/writer.h"

#include "dbmanager/mends.h"
#include "dbmanager/upgrade.h"

namespace qorb::dbmanager {
namespace {

/// A name that a database may take, and one that the programs list: they never offer a database of another.
void checkIsAccountingYear(const QString& database) {
    db::Server::checkNewName(database);
    if (!database.startsWith(accountingYearPrefix, Qt::CaseInsensitive))
        throw Failure(
            QString("The database \"%1\" has not been made: the name of an accounting year begins with "
                    "\"%2\", as in %2%3, or the programs do not list it")
                .arg(database, accountingYearPrefix, QString::number(QDate::currentDate().year())));
}

} // namespace

Manager::Manager(const QString& serverType, const QString& serverName, const Settings& settings)
    : m_server(db::Server::named(serverType, serverName, settings)), m_firstPassword(settings.firstPassword) {
}

bool Manager::has(const QString& database) const {
    try {
        return m_server->has(database);
    } catch (const db::Error&) {
        // A hosted service need not let its customers read its list.
        return ConnectSelectedDatabase(database) != nullptr;
    }
}

void Manager::upgradeDatabase(const QString& database, const Progress& progress) const {
    upgrade(*ConnectSelectedDatabase(database), m_firstPassword, progress);
}

void Manager::createDatabase(const QString& database, const QString& file, const Progress& progress) const {
    checkIsAccountingYear(database);
    createAndFill(database, file,
                  [&](db::Connection& connection) { upgrade(connection, m_firstPassword, progress); });
}

QStringList Manager::RestoreDatabaseFromFile(const QString& database, db::BackupFile& backup, int set,
                                             Unknown unknown) const {
    checkIsAccountingYear(database);
    backup.verify(set);
    QStringList leftOut;
    // Under its name only when whole, so that not even a killed run leaves what looks like a new, empty year.
    m_server->createWhole(database, [&](db::Connection& connection) {
        Writer::transaction(connection, [&] {
            upgrade(connection, m_firstPassword);
            leftOut = restoreRows(connection, backup, set, unknown);
            // A set that an earlier version wrote holds its books as that version left them.
            mendOlderBooks(connection);
        });
    });
    return leftOut;
}

std::unique_ptr<db::Connection> Manager::ConnectSelectedDatabase(const QString& database) const {
    return m_server->connect(database, db::Server::Login::Owner);
}

void Manager::createAndFill(const QString& database, const QString& file,
                            const std::function<void(db::Connection&)>& fill) const {
    m_server->create(database, file);
    try {
        fill(*ConnectSelectedDatabase(database));
    } catch (const std::exception& cause) {
        try {
            m_server->drop(database);
        } catch (const Failure& failure) {
            throw Failure(QString("%1\nThe empty database %2 could not be removed again: %3")
                              .arg(cause.what(), database, failure.message()));
        }
        throw;
    }
}

} // namespace qorb::dbmanager
