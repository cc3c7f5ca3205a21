#pragma once

#include "platform/database/server.h"
#include "support/test_writer.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);

namespace qorb {

void PrintTo(Amount amount, std::ostream* out);

namespace db {
void PrintTo(Engine engine, std::ostream* out);
}

namespace test {

/// The settings and the server of a ScratchDatabase with this folder, for another process to reach it by.
Settings scratchSettings(db::Engine engine, const QString& folder);
std::unique_ptr<db::Server> scratchServer(db::Engine engine, const QString& folder);

/// An empty database of the test's own, on a server of the given engine. PostgreSQL is the server that
/// scripts/with-postgres started.
class ScratchDatabase {
public:
    explicit ScratchDatabase(db::Engine engine);
    /// Drops this database and those made by otherName().
    ~ScratchDatabase();

    std::unique_ptr<db::Connection> connect(db::Server::Login login = db::Server::Login::Owner) const;
    /// A name for one more database on the same server.
    QString otherName(const QString& suffix) const { return name + suffix; }

    const QTemporaryDir folder;
    const QString serverType;
    const QString serverName = "ACCOUNTS";
    const QString name;
    Settings settings;
    const std::unique_ptr<db::Server> server;
};

/// Makes an OFFLINE database of this name whose file is no database at all, and returns the file.
QString damagedDatabase(const QString& folder, const QString& name);

/// Each row of the result as its values joined by "|"; NULL is "NULL".
QStringList lines(db::Connection& db, const QString& sql, const db::Parameters& parameters = {});

/// Every row of every shared table, to compare a database with itself or with another.
QStringList contents(db::Connection& db);
/// The same without the work tables, whose rows are a run's scratch: what a restore brings back.
QStringList books(db::Connection& db);

/// The base of tests that run once on each engine. Follow the class with ON_BOTH_ENGINES(itsName).
class EngineTest : public testing::TestWithParam<db::Engine> {
protected:
    ScratchDatabase database{GetParam()};
};

} // namespace test
} // namespace qorb

#define ON_BOTH_ENGINES(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(qorb::db::Engine::Sqlite, qorb::db::Engine::Postgres), \
                             testing::PrintToStringParamName())
