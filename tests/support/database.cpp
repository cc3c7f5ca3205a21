/*
 * Makes throwaway databases on either engine and turns their rows into text that tests can
 * compare. The settings for an engine lead to a server, on which a ScratchDatabase creates its
 * database and later drops it. The text helpers build on one another: rows become lines, lines
 * become the contents of all shared tables, and the books are those contents without the work
 * tables.
 */
#include "support/database.h"

#include "dbmanager/tables.h"
#include "platform/database/structure.h"

#include <QRandomGenerator>

// GoogleTest finds these printers by argument-dependent lookup, so each has to stand in the
// namespace of its type.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace qorb {

void PrintTo(Amount amount, std::ostream* out) {
    *out << amount.toString().toStdString();
}

// This text also names the parameterised tests, where only letters, digits and underscores are
// allowed.
void db::PrintTo(Engine engine, std::ostream* out) {
    *out << (engine == Engine::Sqlite ? "SQLite" : "PostgreSQL");
}

namespace test {
namespace {

QString serverTypeOf(db::Engine engine) {
    return engine == db::Engine::Sqlite ? "OFFLINE" : "LOCAL";
}

} // namespace

Settings scratchSettings(db::Engine engine, const QString& folder) {
    Settings settings;
    settings.company = {"KORVELS PRINTERS",         "12 Press Street, Lahore", "042-35550100",
                        "accounts@korvels.example", "03-02-4900-001-17",       "1234567-8"};
    settings.offlineFolders["ACCOUNTS"] = folder;
    // SQLite needs only the folder. PostgreSQL needs the port from the environment, and stops here
    // if it is not set.
    if (engine == db::Engine::Postgres) {
        if (!qEnvironmentVariableIsSet("QORB_TEST_POSTGRES_PORT"))
            throw Failure("There is no PostgreSQL server: run the tests through scripts/with-postgres");
        settings.localAddresses["ACCOUNTS"] = {"127.0.0.1",
                                               qEnvironmentVariableIntValue("QORB_TEST_POSTGRES_PORT")};
        settings.localPassword = qEnvironmentVariable("QORB_TEST_POSTGRES_PASSWORD");
    }
    return settings;
}

std::unique_ptr<db::Server> scratchServer(db::Engine engine, const QString& folder) {
    return db::Server::named(serverTypeOf(engine), "ACCOUNTS", scratchSettings(engine, folder));
}

// Members are built in the order of the class, so the folder exists before the settings and the
// server use its path. The random number is padded to ten digits: 42 gives Korvels0000000042.
ScratchDatabase::ScratchDatabase(db::Engine engine)
    : serverType(serverTypeOf(engine)),
      name(QString("Korvels%1").arg(QRandomGenerator::system()->generate(), 10, 10, QChar('0'))),
      settings(scratchSettings(engine, folder.path())), server(scratchServer(engine, folder.path())) {
    server->create(name);
}

ScratchDatabase::~ScratchDatabase() {
    // An exception must not leave a destructor, so a failed drop is reported as a test failure
    // instead.
    try {
        for (const QString& own : server->databases(name))
            server->drop(own);
    } catch (const Failure& failure) {
        ADD_FAILURE() << failure.what();
    }
}

std::unique_ptr<db::Connection> ScratchDatabase::connect(db::Server::Login login) const {
    return server->connect(name, login);
}

QString damagedDatabase(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name + ".mdf"));
    EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096);
    return file.fileName();
}

QStringList lines(db::Connection& db, const QString& sql, const db::Parameters& parameters) {
    QStringList result;
    for (const Row& row : db.rows(sql, parameters)) {
        QStringList texts;
        for (const Value& value : row.values())
            texts << (value.isNull() ? "NULL" : value.text());
        result << texts.join('|');
    }
    return result;
}

QStringList contents(db::Connection& db) {
    QStringList result;
    for (const QString& table : db::Structure(db).tables()) {
        for (const QString& line : lines(db, "SELECT * FROM " + db.shared(table)))
            result << table.toLower() + ": " + line;
    }
    // A SELECT without ORDER BY promises no order, so only sorted lines can be compared.
    result.sort();
    return result;
}

QStringList books(db::Connection& db) {
    QStringList result = contents(db);
    // The ": " ends the table name in the prefix, so a table whose name merely begins the same way
    // is kept.
    for (const db::Table& table : dbmanager::workTables())
        result.removeIf([&](const QString& line) { return line.startsWith(table.name.toLower() + ": "); });
    return result;
}

} // namespace test
} // namespace qorb
