#include "platform/database/backup.h"
#include "platform/passwords/password.h"
#include "process.h"
#include "support/database.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(UnattendedRun, NeedsNoSettingsFile) {
    const QTemporaryDir home;
    const Ended run = vosk({"--type", "OFFLINE", "--server", "ACCOUNTS", "--database", "Korvels2026"}, home);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    db::Connection db({.database = home.filePath("data/korvels/ACCOUNTS/Korvels2026.mdf")});
    EXPECT_TRUE(passwordMatches("CHANGEME", db.value("SELECT Password FROM tblLogon").text()));
}

TEST(UnattendedRun, NamesADamagedDatabaseAndItsFile) {
    const QTemporaryDir home;
    const QString folder = home.filePath("data/korvels/ACCOUNTS");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = damagedDatabase(folder, "Korvels2026");
    const Ended run = vosk({"--type", "OFFLINE", "--server", "ACCOUNTS", "--database", "Korvels2026"}, home);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              QString("qorb-vosk: The database Korvels2026 cannot be opened, its file %1 is damaged: "
                      "file is not a database\n")
                  .arg(file));
}

class CommandLine : public EngineTest {
protected:
    std::unique_ptr<db::Connection> open(const QString& name) {
        return database.server->connect(name, db::Server::Login::Workstation);
    }

    InstalledManager manager{database};
    const QTemporaryDir& home = manager.home;
    const QString fresh = database.otherName("New");
    const QString backup = home.filePath("year.bak");
};
ON_BOTH_ENGINES(CommandLine);

TEST_P(CommandLine, CreatesUpgradesAndRestoresAChosenSet) {
    manager.set("database/firstPassword", "OURSECRET");
    ASSERT_EQ(manager.run(fresh).output, fresh + " has been created.\n");
    const auto db = open(fresh);
    EXPECT_TRUE(passwordMatches("OURSECRET", db->value("SELECT Password FROM tblLogon").text()));
    const QStringList first = contents(*db);
    db::writeBackup(*db, fresh, backup);

    db->execute("DROP TABLE tblCareOf");
    EXPECT_EQ(manager.run(fresh.toLower()).status, 0);
    db->insert("tblCareOf", {{"Name", "ASLAM"}});
    db::writeBackup(*db, fresh, backup);

    EXPECT_THAT(vosk({"--list-sets", backup}, home).output.toStdString(),
                testing::MatchesRegex("Set 1: Korvels[0-9]+New, taken [0-9/ :]+\nSet 2: Korvels[^(]*\n"));
    ASSERT_EQ(manager.run(fresh + "Last", {"--restore", backup}).status, 0);
    EXPECT_EQ(contents(*open(fresh + "Last")), contents(*db));
    ASSERT_EQ(manager.run(fresh + "First", {"--restore", backup, "--set", "1"}).status, 0);
    EXPECT_EQ(contents(*open(fresh + "First")), first);
}

TEST_P(CommandLine, WhatWasAddedByHandDoesNotKeepTheBooksFromBeingRestored) {
    ASSERT_EQ(manager.run(database.name).status, 0);
    const auto db = database.connect();
    db->insert("tblCareOf", {{"Name", "ASLAM"}});
    const QStringList books = contents(*db);
    db->execute("ALTER TABLE tblCareOf ADD COLUMN remark bigint DEFAULT 7");
    db->execute("CREATE TABLE safety_copy AS SELECT * FROM tblPartyBalance");
    db::writeBackup(*db, database.name, backup);

    EXPECT_THAT(manager.run(fresh, {"--restore", backup}).errors.toStdString(), HasSubstr("--known-only"));
    const Ended restored = manager.run(fresh, {"--restore", backup, "--known-only"});
    ASSERT_EQ(restored.status, 0);
    EXPECT_THAT(restored.output.split('\n').filter("Left out"),
                testing::UnorderedElementsAre("Left out: a column remark of tblCareOf",
                                              "Left out: a table safety_copy"));
    EXPECT_EQ(contents(*open(fresh)), books);
}

TEST_P(CommandLine, AFailureSaysWhyAndChangesNothing) {
    ASSERT_EQ(manager.run(database.name).status, 0);
    db::writeBackup(*open(database.name), database.name, backup);
    open(database.name)->insert("tblCareOf", {{"Name", "SINCE THE BACKUP"}});
    const QStringList before = contents(*open(database.name));
    const QString cut = home.filePath("cut.bak");
    ASSERT_TRUE(QFile::copy(backup, cut) && QFile::resize(cut, 500));

    const auto expectFailure = [](const Ended& ended, int status, const char* cause) {
        EXPECT_EQ(ended.status, status) << cause;
        EXPECT_THAT(ended.errors.toStdString(), HasSubstr(cause));
    };
    expectFailure(manager.run(database.name, {"--restore", backup}), 1, "There is already a database");
    expectFailure(manager.run(fresh, {"--restore", cut}), 1, "cut.bak is damaged");
    expectFailure(vosk({"--list-sets", cut}, home), 1, "cut.bak is damaged");
    expectFailure(manager.run(fresh, {"--restore", backup, "--set", "2"}), 1, "has no backup set 2");
    expectFailure(manager.run(fresh, {"--restore", backup + "x"}), 1, "cannot be read");
    expectFailure(manager.run("../" + fresh), 1, "cannot be the name of a database");
    expectFailure(manager.run(fresh, {"--type", "ONLINE"}), 1, "KORVELSSOFT or SERVER");
    expectFailure(manager.run(fresh, {"--restore", backup, "--set", "last"}), 2, "--set takes the number");
    expectFailure(manager.run(fresh, {"--restor", backup}), 2, "Unknown option");
    expectFailure(manager.run({}), 2, "--database is missing");
    if (GetParam() == db::Engine::Postgres) {
        manager.set("local/password", "wrong");
        expectFailure(manager.run(fresh), 1, "password authentication failed");
    }
    manager.set("local/pasword", "x");
    expectFailure(manager.run(fresh), 1, "local/pasword is not a setting");

    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
    EXPECT_EQ(contents(*open(database.name)), before);
}

} // namespace
} // namespace qorb::test
