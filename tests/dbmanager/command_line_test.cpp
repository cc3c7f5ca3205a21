#include "platform/database/backup.h"
#include "platform/passwords/password.h"
#include "process.h"
#include "support/database.h"

#include <QSettings>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the built program where there is no display.
Ended vosk(const QStringList& arguments, const QTemporaryDir& home) {
    return runProgram(QORB_PROGRAM_FOLDER "/qorb-vosk", arguments,
                      {{"XDG_CONFIG_HOME", home.filePath("config")},
                       {"XDG_DATA_HOME", home.filePath("data")},
                       {"QT_QPA_PLATFORM", "xcb"},
                       {"DISPLAY", ""}});
}

TEST(UnattendedRun, NeedsNoSettingsFile) {
    const QTemporaryDir home;
    const Ended run = vosk({"--type", "OFFLINE", "--server", "ACCOUNTS", "--database", "Korvels2026"}, home);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    db::Connection db({.database = home.filePath("data/korvels/ACCOUNTS/Korvels2026.mdf")});
    EXPECT_TRUE(passwordMatches("CHANGEME", db.value("SELECT Password FROM tblLogon").text()));
}

class CommandLine : public EngineTest {
protected:
    CommandLine() {
        set("offline/ACCOUNTS", database.folder.path());
        set("hosts/ACCOUNTS", "127.0.0.1:" + qEnvironmentVariable("QORB_TEST_POSTGRES_PORT", "5432"));
        set("local/password", database.settings.localPassword);
    }

    void set(const QString& key, const QString& value) {
        QSettings(home.filePath("config/korvels/qorb.ini"), QSettings::IniFormat).setValue(key, value);
    }

    Ended run(const QString& name, const QStringList& more = {}) {
        return vosk(QStringList{"--type", database.serverType, "--database", name} + more, home);
    }

    std::unique_ptr<db::Connection> open(const QString& name) {
        return database.server->connect(name, db::Server::Login::Workstation);
    }

    const QTemporaryDir home;
    const QString fresh = database.otherName("New");
    const QString backup = home.filePath("year.bak");
};
ON_BOTH_ENGINES(CommandLine);

TEST_P(CommandLine, CreatesUpgradesAndRestoresAChosenSet) {
    set("database/firstPassword", "OURSECRET");
    ASSERT_EQ(run(fresh).output, fresh + " has been created.\n");
    const auto db = open(fresh);
    EXPECT_TRUE(passwordMatches("OURSECRET", db->value("SELECT Password FROM tblLogon").text()));
    const QStringList first = contents(*db);
    db::writeBackup(*db, fresh, backup);

    db->execute("DROP TABLE tblCareOf");
    EXPECT_EQ(run(fresh.toLower()).status, 0);
    db->insert("tblCareOf", {{"Name", "ASLAM"}});
    db::writeBackup(*db, fresh, backup);

    EXPECT_THAT(vosk({"--list-sets", backup}, home).output.toStdString(),
                testing::MatchesRegex("Set 1: Korvels[0-9]+New, taken [0-9/ :]+\nSet 2: Korvels[^(]*\n"));
    ASSERT_EQ(run(fresh + "Last", {"--restore", backup}).status, 0);
    EXPECT_EQ(contents(*open(fresh + "Last")), contents(*db));
    ASSERT_EQ(run(fresh + "First", {"--restore", backup, "--set", "1"}).status, 0);
    EXPECT_EQ(contents(*open(fresh + "First")), first);
}

TEST_P(CommandLine, AFailureSaysWhyAndChangesNothing) {
    ASSERT_EQ(run(database.name).status, 0);
    db::writeBackup(*open(database.name), database.name, backup);
    open(database.name)->insert("tblCareOf", {{"Name", "SINCE THE BACKUP"}});
    const QStringList before = contents(*open(database.name));
    const QString cut = home.filePath("cut.bak");
    ASSERT_TRUE(QFile::copy(backup, cut) && QFile::resize(cut, 500));

    const auto expectFailure = [](const Ended& ended, int status, const char* cause) {
        EXPECT_EQ(ended.status, status) << cause;
        EXPECT_THAT(ended.errors.toStdString(), HasSubstr(cause));
    };
    expectFailure(run(database.name, {"--restore", backup}), 1, "There is already a database");
    expectFailure(run(fresh, {"--restore", cut}), 1, "cut.bak is damaged");
    expectFailure(vosk({"--list-sets", cut}, home), 1, "cut.bak is damaged");
    expectFailure(run(fresh, {"--restore", backup, "--set", "2"}), 1, "has no backup set 2");
    expectFailure(run(fresh, {"--restore", backup + "x"}), 1, "cannot be read");
    expectFailure(run("../" + fresh), 1, "cannot be the name of a database");
    expectFailure(run(fresh, {"--type", "ONLINE"}), 1, "KORVELSSOFT or SERVER");
    expectFailure(run(fresh, {"--restore", backup, "--set", "last"}), 2, "--set takes the number");
    expectFailure(run(fresh, {"--restor", backup}), 2, "Unknown option");
    expectFailure(run({}), 2, "--database is missing");
    if (GetParam() == db::Engine::Postgres) {
        set("local/password", "wrong");
        expectFailure(run(fresh), 1, "password authentication failed");
    }
    set("local/pasword", "x");
    expectFailure(run(fresh), 1, "local/pasword is not a setting");

    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
    EXPECT_EQ(contents(*open(database.name)), before);
}

} // namespace
} // namespace qorb::test
