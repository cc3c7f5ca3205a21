/*
 * Runs the database manager as a separate process and checks its exit status, its output and the
 * databases it leaves behind. The first tests use a home folder without a settings file; the rest
 * share a fixture that runs it against SQLite and PostgreSQL. Most make the books with a first
 * run, write a backup of them, restore it under another name and compare the contents of the two.
 * Others forge a backup block by block, kill a restore halfway or start two at once, and then look
 * for half-made databases, whose names begin with "~".
 */
#include "platform/database/backup.h"
#include "platform/passwords/password.h"
#include "process.h"
#include "support/database.h"
#include "support/forged_backup.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <sys/resource.h>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(UnattendedRun, NeedsNoSettingsFile) {
    const QTemporaryDir home;
    const Ended run = vosk({"--type", "OFFLINE", "--server", "ACCOUNTS", "--database", "Korvels2026"}, home);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // Opened straight from its file, whose path is made of the server and database names below the
    // home folder.
    db::Connection db({.database = home.filePath("data/korvels/ACCOUNTS/Korvels2026.mdf")});
    EXPECT_TRUE(passwordMatches("CHANGEME", db.value("SELECT Password FROM tblLogon").text()));
}

TEST(UnattendedRun, NamesADamagedDatabaseAndItsFile) {
    const QTemporaryDir home;
    const QString folder = home.filePath("data/korvels/ACCOUNTS");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder has to exist first, since the damaged file is put there before the program runs.
    // The message must name this file in full.
    const QString file = damagedDatabase(folder, "Korvels2026");
    const Ended run = vosk({"--type", "OFFLINE", "--server", "ACCOUNTS", "--database", "Korvels2026"}, home);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              QString("qorb-vosk: The database Korvels2026 cannot be opened, its file %1 is damaged: "
                      "file is not a database\n")
                  .arg(file));
}

TEST(UnattendedRun, ShowsTheControlCharactersOfANameInABackupByTheirCodes) {
    const QTemporaryDir home;
    const QString backup = home.filePath("forged.bak");
    // The name tries to clear the line on a terminal and to write a false "Set 9" over it. It also
    // holds a backslash followed by x0a as plain text, and a real line feed.
    db::BackupFile::append(backup, "Korvels\x1b[2K\rSet 9: Korvels2020\\x0a\n", [](const auto&) {});
    const Ended listed = vosk({"--list-sets", backup}, home);
    EXPECT_EQ(listed.status, 0);
    // The backslash is written as \x5c, so the plain text \x0a in the name shows as \x5cx0a and
    // cannot be taken for the line feed, which shows as \x0a.
    EXPECT_THAT(listed.output.toStdString(),
                testing::StartsWith(R"(Set 1: Korvels\x1b[2K\x0dSet 9: Korvels2020\x5cx0a\x0a, taken )"));
    // The one line feed is the listing's own, so a name cannot add a line to it.
    EXPECT_EQ(listed.output.count('\n'), 1);
}

class CommandLine : public EngineTest {
protected:
    std::unique_ptr<db::Connection> open(const QString& name) {
        return database.server->connect(name, db::Server::Login::Workstation);
    }

    /// Writes a set of the books whose blocks follow these, and returns the books.
    QStringList backUpAfter(const QByteArrayList& first) {
        // The first run makes the database; without it there are no books to back up.
        EXPECT_EQ(manager.run(database.name).status, 0);
        const QString books = home.filePath("books.bak");
        db::writeBackup(*open(database.name), database.name, books);
        // The books go to a file of their own first. The set is then put together in the test's
        // backup from the given blocks, followed by those of the books.
        forged::appendSet(backup, database.name, first, books);
        return contents(*open(database.name));
    }

    /// Lines of the ledger enough for a restore to take a while, and a backup of them; returns the books.
    QStringList backUpManyLines(int count) {
        EXPECT_EQ(manager.run(database.name).status, 0);
        std::vector<std::vector<Value>> lines;
        lines.reserve(count);
        // Each line has a text and a number of its own, so a lost or doubled one shows when the
        // contents are compared.
        for (int line = 0; line < count; ++line)
            lines.push_back({QString("LINE %1").arg(line), line});
        open(database.name)->insertAll("tblPartyBalance", makeRows({"PartyDesc", "VoucherNo"}, lines));
        db::writeBackup(*open(database.name), database.name, backup);
        return contents(*open(database.name));
    }

    /// The databases of this test that are being made, or were left half made, which no list shows. Other
    /// tests may be making theirs on the same server.
    QStringList parts() {
        // SQLite has a folder for this test alone, so any file beginning with "~" counts. On
        // PostgreSQL the server is shared and the search is narrowed to names that go on with this
        // test's own.
        return GetParam() == db::Engine::Sqlite
                   ? QDir(database.folder.path()).entryList({"~*"}, QDir::Files)
                   : open(database.name)
                         ->texts("SELECT datname FROM pg_database WHERE datname LIKE ?",
                                 {'~' + database.name + '%'});
    }

    // Must stay the first member: home refers into it and backup is a path below home, and members
    // are initialised in the order of their declaration.
    InstalledManager manager{database};
    const QTemporaryDir& home = manager.home;
    const QString fresh = database.otherName("New");
    const QString backup = home.filePath("year.bak");
};
ON_BOTH_ENGINES(CommandLine);

TEST_P(CommandLine, ARestoredSetOfAnEarlierVersionIsMendedAsAnUpgradeWould) {
    ASSERT_EQ(manager.run(database.name).status, 0);
    const auto books = open(database.name);
    // The cash account renumbered, as an earlier version allowed.
    for (const char* table : {"tblPartyInfo", "tblPartyBalance"})
        books->update(table, {{"PartyCode", "19-10-002"}}, "PartyCode = '19-10-001'");
    db::writeBackup(*books, database.name, backup);
    ASSERT_EQ(manager.run(fresh, {"--restore", backup}).status, 0);
    EXPECT_THAT(
        lines(*open(fresh), "SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyCode LIKE '19-10-%'"),
        ElementsAre("19-10-000|CASH", "19-10-001|CASH IN HAND"));
}

TEST_P(CommandLine, CreatesUpgradesAndRestoresAChosenSet) {
    // Must be set before the first run, which stores the password of the first user.
    manager.set("database/firstPassword", "OURSECRET");
    ASSERT_EQ(manager.run(fresh).output, fresh + " has been created.\n");
    const auto db = open(fresh);
    EXPECT_TRUE(passwordMatches("OURSECRET", db->value("SELECT Password FROM tblLogon").text()));
    const QStringList first = contents(*db);
    // The first set holds the books as they were made; the second, written below to the same file,
    // has a name in tblCareOf. The contents therefore tell which set was restored.
    db::writeBackup(*db, fresh, backup);

    db->execute("DROP TABLE tblCareOf");
    // A run for a database that exists upgrades it and brings the dropped table back, without
    // which the insert below would fail. The name in small letters must find the same database.
    EXPECT_EQ(manager.run(fresh.toLower()).status, 0);
    db->insert("tblCareOf", {{"Name", "ASLAM"}});
    db::writeBackup(*db, fresh, backup);

    EXPECT_THAT(vosk({"--list-sets", backup}, home).output.toStdString(),
                testing::MatchesRegex("Set 1: Korvels[0-9]+New, taken [0-9/ :]+\nSet 2: Korvels[^(]*\n"));
    // Without --set the last set of the file is taken.
    ASSERT_EQ(manager.run(fresh + "Last", {"--restore", backup}).status, 0);
    EXPECT_EQ(contents(*open(fresh + "Last")), contents(*db));
    ASSERT_EQ(manager.run(fresh + "First", {"--restore", backup, "--set", "1"}).status, 0);
    EXPECT_EQ(contents(*open(fresh + "First")), first);
}

TEST_P(CommandLine, WhatWasAddedByHandDoesNotKeepTheBooksFromBeingRestored) {
    ASSERT_EQ(manager.run(database.name).status, 0);
    const auto db = database.connect();
    db->insert("tblCareOf", {{"Name", "ASLAM"}});
    // Taken before the column and the table are added, because the restored books must match this
    // state and not the one that is backed up.
    const QStringList books = contents(*db);
    db->execute("ALTER TABLE tblCareOf ADD COLUMN remark bigint DEFAULT 7");
    db->execute("CREATE TABLE safety_copy AS SELECT * FROM tblPartyBalance");
    db::writeBackup(*db, database.name, backup);

    // A plain restore refuses what it does not know and names the option that leaves it out.
    EXPECT_THAT(manager.run(fresh, {"--restore", backup}).errors.toStdString(), HasSubstr("--known-only"));
    const Ended restored = manager.run(fresh, {"--restore", backup, "--known-only"});
    ASSERT_EQ(restored.status, 0);
    EXPECT_THAT(restored.output.split('\n').filter("Left out"),
                testing::UnorderedElementsAre("Left out: a column remark of tblCareOf",
                                              "Left out: a table safety_copy"));
    EXPECT_EQ(contents(*open(fresh)), books);
}

TEST_P(CommandLine, TheRowsOfAWorkTableAreLeftOut) {
    // Ten blocks of two million empty rows each, which take 94 kilobytes on the disk.
    const QByteArray heading = forged::block("tblPartyBalanceEmpty", {"PartyName"}, {});
    // Zero bytes fill the block up to the largest size allowed, counting the heading.
    const QByteArray empty = forged::block("tblPartyBalanceEmpty", {"PartyName"},
                                           QByteArray(db::BackupFile::largestBlock - heading.size(), '\0'));
    const QStringList books = backUpAfter(QByteArrayList(10, empty));
    // Ten blocks of the largest size shrink to less than this, since they are nearly all zeros.
    // The size of the file thus says little about what reading it costs.
    EXPECT_LT(QFileInfo(backup).size(), 200'000);

    QElapsedTimer timer;
    timer.start();
    const Ended restored = manager.run(fresh, {"--restore", backup});
    ASSERT_EQ(restored.status, 0) << restored.errors.toStdString();
    EXPECT_LT(timer.elapsed(), 5'000);
    rusage usage{};
    // This gives the largest memory of any child waited for so far, not of the last one, so
    // earlier runs of the manager must keep below the limit too.
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 150'000); // kilobytes, where each block once took 200 megabytes
    EXPECT_EQ(contents(*open(fresh)), books);
}

TEST_P(CommandLine, ANameInABackupIsShownByTheCodesOfItsControlCharacters) {
    const QByteArray forgedName = "tblNope\x1b[2J\nSet 9: forged";
    // One block is for a table with a forged name, the other for a known table with a forged
    // column. Both kinds of name have to be shown by their codes.
    const QStringList books = backUpAfter({forged::block(forgedName, {"Line"}, forged::whole(1)),
                                           forged::block("tblCareOf", {"Remark\x1b[2J"}, forged::text("x"))});
    const QString shown = R"(tblNope\x1b[2J\x0aSet 9: forged)";

    const Ended refused = manager.run(fresh, {"--restore", backup});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.errors.toStdString(), HasSubstr("a table " + shown.toStdString() + ", which"));
    // The line feed within the name must not break the message in two.
    EXPECT_EQ(refused.errors.count('\n'), 1);

    const Ended restored = manager.run(fresh, {"--restore", backup, "--known-only"});
    ASSERT_EQ(restored.status, 0) << restored.errors.toStdString();
    // The only column of the tblCareOf block is unknown. Its row is left out altogether and not
    // stored empty, which the comparison with the books confirms.
    EXPECT_THAT(restored.output.split('\n').filter("Left out"),
                ElementsAre("Left out: a table " + shown, R"(Left out: a column Remark\x1b[2J of tblCareOf)",
                            "Left out: the rows of tblCareOf, which hold no column that this version knows"));
    EXPECT_FALSE(restored.output.contains('\x1b'));
    EXPECT_EQ(contents(*open(fresh)), books);
}

TEST_P(CommandLine, MakesNoDatabaseThatTheProgramsWouldNotList) {
    ASSERT_EQ(manager.run(database.name).status, 0);
    db::writeBackup(*open(database.name), database.name, backup);
    // Once to make a new database and once to restore a good backup: the rule for names holds for
    // both.
    for (const QStringList& more : {QStringList(), QStringList{"--restore", backup}}) {
        const Ended refused = manager.run("Books2026", more);
        EXPECT_EQ(refused.status, 1);
        EXPECT_THAT(refused.errors.toStdString(),
                    HasSubstr("the name of an accounting year begins with \"Korvels\""));
    }
    EXPECT_THAT(database.server->databases(), testing::Not(testing::Contains("Books2026")));
}

TEST_P(CommandLine, ASecondRunForANameThatIsBeingRestoredSaysSo) {
    const QStringList books = backUpManyLines(100'000);
    // PostgreSQL keeps 63 bytes of a name. With "~" in front, a name of 63 letters is one too
    // long, and the two names here, which differ in their last letter alone, would be cut to the
    // same one.
    const QString first = database.otherName(QString(63 - database.name.size(), 'A')); // leaves no room
    const QString twin = first.chopped(1) + 'B';
    const std::unique_ptr<QProcess> running = manager.start(first, {"--restore", backup});
    // Waits until the first restore has begun its database, so that the next runs meet it at work.
    // Should it end early, the loop ends too and the checks below report it.
    while (parts().isEmpty() && running->state() != QProcess::NotRunning)
        QThread::msleep(10);
    // Small letters make no other database: this is the name that is being restored.
    const Ended again = manager.run(first.toLower(), {"--restore", backup});
    const Ended other = manager.run(twin, {"--restore", backup});
    ASSERT_TRUE(running->waitForFinished(60'000));
    EXPECT_EQ(running->exitCode(), 0) << running->readAllStandardError().toStdString();

    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.errors.toStdString(), HasSubstr("please try again when it is done"));
    // The name of the half-made database is of no use to the user and stays out of the message.
    EXPECT_THAT(again.errors.toStdString(), testing::Not(HasSubstr("~")));
    if (GetParam() == db::Engine::Postgres) { // a folder makes one database at a time
        EXPECT_EQ(other.status, 0) << other.errors.toStdString();
    } else {
        EXPECT_THAT(other.errors.toStdString(), HasSubstr("please try again when it is done"));
    }
    // Where the twin was refused while the first was being made, it must succeed now that the
    // first is done.
    if (!database.server->has(twin)) {
        ASSERT_EQ(manager.run(twin, {"--restore", backup}).status, 0);
    }
    EXPECT_TRUE(contents(*open(first)) == books);
    EXPECT_TRUE(contents(*open(twin)) == books);
    EXPECT_THAT(parts(), testing::IsEmpty());
}

TEST_P(CommandLine, WhatAKilledRestoreLeftIsClearedThoughTheNameIsTakenInOtherLetters) {
    ASSERT_EQ(manager.run(database.name).status, 0);
    db::writeBackup(*open(database.name), database.name, backup);
    const QString name = database.otherName("Case");
    // Leaves what a killed restore would: an empty file in the folder, or a database on the
    // server, under the name with "~" in front.
    if (GetParam() == db::Engine::Sqlite) {
        QFile part(database.folder.filePath('~' + name + ".mdf"));
        ASSERT_TRUE(part.open(QFile::WriteOnly));
    } else {
        database.connect()->execute(QString(R"(CREATE DATABASE "~%1")").arg(name));
    }
    ASSERT_EQ(manager.run(name.toUpper()).status, 0);
    // The name exists in capitals, so the restore is refused. What was left over has to be gone
    // all the same.
    EXPECT_THAT(manager.run(name, {"--restore", backup}).errors.toStdString(),
                HasSubstr("There is already a database"));
    EXPECT_THAT(parts(), testing::IsEmpty());
}

TEST_P(CommandLine, ARestoreKilledAtAnyMomentLeavesTheWholeDatabaseOrNone) {
    ASSERT_EQ(manager.run(database.name).status, 0);
    const QString longest = database.otherName(QString(63 - database.name.size(), 'L')); // leaves no room
    std::vector<std::vector<Value>> lines;
    lines.reserve(20'000);
    for (int line = 0; line < 20'000; ++line)
        lines.push_back({QString("LINE %1").arg(line), line});
    open(database.name)->insertAll("tblPartyBalance", makeRows({"PartyDesc", "VoucherNo"}, lines));
    db::writeBackup(*open(database.name), database.name, backup);
    const QStringList books = contents(*open(database.name));

    QElapsedTimer timer;
    timer.start();
    // One undisturbed restore shows how long it takes here; the kills below are spread over that
    // time.
    ASSERT_EQ(manager.run(longest, {"--restore", backup}).status, 0);
    const qint64 whole = timer.elapsed();
    database.server->drop(longest);

    // From before the database is made to after its name is given; each next run clears what was left.
    QRandomGenerator random(24);
    int wholeOnes = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        const std::unique_ptr<QProcess> restore = manager.start(longest, {"--restore", backup});
        // Each attempt has a tenth of the measured time to itself, with a random point in it. If a
        // restore takes 1000 ms, attempt 3 with 0.5 is killed after 350 ms, and attempt 11 falls
        // between 1100 and 1200 ms, when it is normally finished.
        QThread::msleep(whole * (attempt + random.generateDouble()) / 10);
        restore->kill();
        restore->waitForFinished();
        // Once the database has its proper name it must be complete, however early the kill came.
        if (database.server->has(longest)) {
            EXPECT_TRUE(contents(*open(longest)) == books) << attempt;
            // The name must be free again, or the next restore would be refused at once.
            database.server->drop(longest);
            ++wholeOnes;
        }
    }
    // At least one kill must have come before the end; otherwise nothing was tested.
    EXPECT_LT(wholeOnes, 12);
    const Ended last = manager.run(longest, {"--restore", backup});
    ASSERT_EQ(last.status, 0) << last.errors.toStdString();
    EXPECT_TRUE(contents(*open(longest)) == books);
    EXPECT_THAT(parts(), testing::IsEmpty());
}

TEST_P(CommandLine, AFailureSaysWhyAndChangesNothing) {
    ASSERT_EQ(manager.run(database.name).status, 0);
    db::writeBackup(*open(database.name), database.name, backup);
    // Added after the backup, so a restore that wrote over these books would lose the row and be
    // noticed at the end.
    open(database.name)->insert("tblCareOf", {{"Name", "SINCE THE BACKUP"}});
    const QStringList before = contents(*open(database.name));
    // A copy that breaks off after 500 bytes.
    const QString cut = home.filePath("cut.bak");
    ASSERT_TRUE(QFile::copy(backup, cut) && QFile::resize(cut, 500));

    // Status 1 means that the work was refused or failed, 2 that the command line itself was
    // wrong.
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
    // A blank before or after a name is refused both when making and when restoring.
    for (const QString& blank : {fresh + ' ', ' ' + fresh}) {
        expectFailure(manager.run(blank), 1, "and no blank at either end");
        expectFailure(manager.run(blank, {"--restore", backup}), 1, "and no blank at either end");
    }
    expectFailure(manager.run(fresh, {"--type", "ONLINE"}), 1, "KORVELSSOFT or SERVER");
    expectFailure(manager.run(fresh, {"--restore", backup, "--set", "last"}), 2, "--set takes the number");
    expectFailure(manager.run(fresh, {"--restor", backup}), 2, "Unknown option");
    expectFailure(manager.run({}), 2, "--database is missing");
    // Only the server asks for a password, so a wrong one can be tried on PostgreSQL alone.
    if (GetParam() == db::Engine::Postgres) {
        manager.set("local/password", "wrong");
        expectFailure(manager.run(fresh), 1, "password authentication failed");
    }
    // Must come last, since the misspelt setting stays and spoils each later run. On PostgreSQL
    // the wrong password is still set as well, yet the setting is reported: the settings are
    // checked before connecting.
    manager.set("local/pasword", "x");
    expectFailure(manager.run(fresh), 1, "local/pasword is not a setting");

    // None of the failed runs may have left a database behind.
    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
    EXPECT_EQ(contents(*open(database.name)), before);
}

} // namespace
} // namespace qorb::test
