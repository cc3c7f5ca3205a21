/*
 * Checks what the database layer promises to the rest of the program, on both engines where the
 * promise is common to them and on one where it is not. The shared fixture opens a connection and
 * makes a small table of a text, a number and a date, through which storing, summing, transactions
 * and private tables are tried. Further tests cut a Postgres session off from a second connection
 * and watch what the first one recovers and reports. The last ones look at the files of the
 * offline engine: where they are kept, and which accounts may read them or could have put them
 * there.
 */
#include "platform/database/structure.h"
#include "support/database.h"

#include <QDir>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = db::Column::Type;

// Each test gets its own table tblNote on the engine it runs for. Tests that need a second view of
// the same data open another connection to the same database.
class Connections : public EngineTest {
protected:
    // The members below are initialised before this body runs, so db is already usable here. Each
    // column has a default, which lets a test insert a single field and leave out the others.
    Connections() {
        db::Structure structure(db);
        structure.prepare();
        structure.create({"tblNote",
                          {{"NoteText", Type::Text, 12, "''"},
                           {"Amount", Type::Number, 0, "0"},
                           {"Day", Type::Date, 0, "'2000-01-01'"}}});
    }

    // Takes the connection as a parameter, so that the same row can be written through a second
    // workstation and not just through the fixture's own connection.
    void add(db::Connection& on, const QString& text) { on.insert("tblNote", {{"NoteText", text}}); }
    QStringList notes(db::Connection& on) {
        return on.texts("SELECT NoteText FROM tblNote ORDER BY NoteText");
    }

    // Must stay above db, because members are initialised in the order of their declaration and db
    // refers to what this pointer holds.
    const std::unique_ptr<db::Connection> connection = database.connect();
    // The member has the same name as the namespace. db::Connection still works, since a name
    // before :: is looked up among namespaces and types alone.
    db::Connection& db = *connection;
};
ON_BOTH_ENGINES(Connections);

TEST_P(Connections, TextsAreOnlyDataAndIgnoreCase) {
    for (const char* text : {"b", "A", "C", "_", "'; --\\", "50%?:x", "لاہور"})
        add(db, text);
    // A null text is stored and comes back as an empty one, first in the order. The letters come
    // back as A, b, C, where an order by character code would put b after C.
    add(db, QString());
    EXPECT_THAT(notes(db), ElementsAre("", "'; --\\", "50%?:x", "_", "A", "b", "C", "لاہور"));
    EXPECT_TRUE(db.exists("SELECT 1 FROM tblNote WHERE NoteText = ?", {"a"}));
    const QString search = R"(SELECT NoteText FROM tblNote WHERE NoteText LIKE ? ESCAPE '\')";
    // Each piece must match exactly one of the eight rows. If % were not escaped it would match
    // them all, and an unescaped _ would match every text that is not empty.
    for (const char* piece : {"%", "_", "\\", "B"})
        EXPECT_EQ(db.texts(search, {db::containing(piece)}).size(), 1) << piece;
}

TEST_P(Connections, WhatCannotBeStoredIsRefusedByName) {
    // Each value lies just outside what its column takes: 13 characters for 12, a null character,
    // a twelve-digit amount, and 29 February of 2100, which is not a leap year. The message names
    // the column in words, NoteText as "Note Text".
    const std::pair<db::Record, const char*> cases[] = {
        {{{"NoteText", "thirteen long"}}, "Note Text is too long, it can hold at most 12 characters"},
        {{{"NoteText", QString("a") + QChar(0)}}, "Note Text holds a character that cannot be stored"},
        {{{"Amount", Amount::fromWhole(100'000'000'000)}}, "Amount is too large"},
        {{{"Day", QDate(2100, 2, 29)}}, "Day is not a date"},
    };
    // The lambda gets its own copy of record, because a structured binding could not be captured
    // by name before C++20.
    for (const auto& [record, message] : cases)
        EXPECT_THAT(([&, record = record] { db.insert("tblNote", record); }),
                    testing::ThrowsMessage<db::Error>(message));
    EXPECT_THAT(notes(db), IsEmpty());
}

TEST_P(Connections, DatesReadBackAsTheSameTextOnBothEngines) {
    TestWriter::transaction(db, [&] {
        // Years below 1000 must keep their leading zeros, or the text would differ between the
        // engines and sort wrongly.
        for (const QDate day : {QDate(1, 1, 1), QDate(999, 12, 31), QDate(2026, 2, 9), QDate(9999, 12, 31)})
            db.insert("tblNote", {{"Day", day}});
    });
    EXPECT_THAT(db.texts("SELECT Day FROM tblNote ORDER BY Day"),
                ElementsAre("0001-01-01", "0999-12-31", "2026-02-09", "9999-12-31"));
}

TEST_P(Connections, SumsAreExact) {
    // Near 100,000,000,000 neighbouring doubles lie about 0.000015 apart, so a plain sum would
    // lose a little with each small amount. Here 1 + 333 * 3 + 1 = 1001 rows must leave exactly
    // 0.0001, the difference between the first and the last.
    std::vector<std::vector<Value>> rows{{99999999999.9999}};
    for (int count = 0; count < 333; ++count)
        rows.insert(rows.end(), {{0.1}, {0.2}, {-0.3}});
    rows.push_back({-99999999999.9998});
    TestWriter::transaction(db, [&] { db.insertAll("tblNote", makeRows({"Amount"}, rows)); });
    EXPECT_THAT(lines(db, "SELECT COUNT(*), " + db::exactSum("Amount") + " FROM tblNote"),
                ElementsAre("1001|0.0001"));
}

TEST_P(Connections, ATransactionIsAllOrNothing) {
    // Writes first and refuses afterwards, so the refusal has something to undo.
    const auto refusedAfterWriting = [&] {
        return TestWriter::transaction(db, [&]() -> Outcome<> {
            add(db, "refused");
            return Refusal{"no"};
        });
    };
    EXPECT_TRUE(refusedAfterWriting().refused());
    // Swallowing a failure does not let the rest commit.
    EXPECT_THROW(TestWriter::transaction(db,
                                         [&] {
                                             add(db, "undone");
                                             // The error is caught within the work, which then
                                             // ends normally. The transaction must throw all the
                                             // same, and "undone" must not be stored.
                                             EXPECT_THROW(db.execute("DELETE FROM tblMissing"), db::Error);
                                         }),
                 db::Error);
    TestWriter::transaction(db, [&] {
        add(db, "kept");
        // A refused transaction inside another takes back its own row alone; the outer one goes on
        // and commits "kept".
        EXPECT_TRUE(refusedAfterWriting().refused());
    });
    // Read through a new connection, which sees nothing but what was really committed.
    EXPECT_THAT(notes(*database.connect()), ElementsAre("kept"));
}

TEST_P(Connections, APrivateTableIsNobodyElses) {
    const auto other = database.connect(db::Server::Login::Workstation);
    // From here on the plain table name means this connection's own copy. The table common to all
    // is reached through shared().
    other->makePrivate("tblNote");
    add(*other, "mine");
    add(db, "shared");
    EXPECT_THAT(notes(*other), ElementsAre("mine"));
    EXPECT_THAT(notes(db), ElementsAre("shared"));
    EXPECT_THAT(other->texts("SELECT NoteText FROM " + other->shared("tblNote")), ElementsAre("shared"));
    // The private copy keeps the limit of 12 characters, so a text that is too long fails there
    // too.
    EXPECT_THROW(add(*other, "thirteen long"), db::Error);
}

TEST_P(Connections, OnlyAPlainUnusedNameMakesADatabase) {
    // The last name is that of the existing database in small letters: names that differ in case
    // alone count as the same.
    for (const QString& name :
         {QString("../outside"), QString("a\"; DROP DATABASE x; --"), QString(), database.name.toLower()})
        EXPECT_THROW(database.server->create(name), db::Error) << name.toStdString();
    // Connecting to a name that does not exist must fail and not make a new database, as SQLite
    // would by default. The list read next shows that nothing was added.
    EXPECT_THROW(database.server->connect(database.otherName("Missing"), db::Server::Login::Owner),
                 db::Error);
    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
}

TEST(LostConnection, ComesBackWithItsPrivateRowsAndIsReportedOnlyWhenWorkWasCutOff) {
    const ScratchDatabase database(db::Engine::Postgres);
    const auto db = database.connect();
    db->execute("CREATE TABLE tblLine (Amount double precision, Day date)");
    db->makePrivate("tblLine");
    TestWriter::transaction(*db, [&] {
        db->insert("tblLine", {{"Amount", 0.1}, {"Day", QDate(2026, 2, 1)}});
    });
    // Asks the session for its own process number and has a second connection end that process.
    // The 5000 is a wait in milliseconds, so that the session is gone before the next statement is
    // sent.
    const auto cutOff = [&] {
        database.connect()->execute("SELECT pg_terminate_backend(CAST(? AS integer), 5000)",
                                    {db->value("SELECT pg_backend_pid()")});
    };
    const auto line = ElementsAre("0.1|2026-02-01");

    // Nothing was under way, so the loss stays unnoticed. The private row has to outlive the
    // session in which it was written.
    cutOff();
    EXPECT_THAT(lines(*db, "SELECT * FROM tblLine"), line) << "A read connects again by itself";
    EXPECT_THAT(
        [&] {
            TestWriter::transaction(*db, [&] {
                db->execute("DELETE FROM tblLine");
                // The first DELETE is lost with the session. Connecting again quietly would run
                // the second one without the first, so the loss has to be reported and the row be
                // there afterwards.
                cutOff();
                db->execute("DELETE FROM tblLine");
            });
        },
        testing::Throws<db::Error>(testing::Property(&db::Error::kind, db::Error::Kind::ConnectionLost)));
    EXPECT_THAT(lines(*db, "SELECT * FROM tblLine"), line);
    // The private row is put back in the private table and must not end up in the shared one.
    EXPECT_THAT(lines(*db, "SELECT * FROM " + db->shared("tblLine")), IsEmpty());

    cutOff();
    // The session died before the transaction had done anything, so it can begin again on a new
    // one without a report, and the deletion holds.
    TestWriter::transaction(
        *db, [&] { db->execute("DELETE FROM tblLine"); }); // begun on a connection that died meanwhile
    EXPECT_THAT(lines(*db, "SELECT * FROM tblLine"), IsEmpty());
}

TEST(LostConnection, CutOffAtTheEndOfAReadingSaysNothingOfSaving) {
    const ScratchDatabase database(db::Engine::Postgres);
    const auto db = database.connect();
    bool lost = false;
    // Answers true at the first call and false later, and sets lost as it does so. That lost is
    // still false after the snapshot proves that the hook was not called for a reading.
    db->loseAnswerAfterCommit = [&] { return !std::exchange(lost, true); };
    EXPECT_EQ(db->snapshot([&] { return db->value("SELECT 1").whole(); }), 1)
        << "A reading has no answer to lose";
    EXPECT_FALSE(lost);

    // The link breaks as the reading ends: that is a lost connection, not a save that may or may not be in.
    EXPECT_THAT(
        [&] {
            // The session is ended by the last statement of the reading, so the loss shows when
            // the snapshot is closed. The error must carry no lost commit and not speak of saving,
            // and the connection must work again afterwards.
            db->snapshot([&] {
                database.connect()->execute("SELECT pg_terminate_backend(CAST(? AS integer), 5000)",
                                            {db->value("SELECT pg_backend_pid()")});
            });
        },
        testing::Throws<db::Error>(
            testing::AllOf(testing::Property(&db::Error::lostCommit, 0),
                           testing::Property(&db::Error::what, testing::Not(testing::HasSubstr("saved"))))));
    EXPECT_EQ(db->value("SELECT 2").whole(), 2);
}

TEST(OfflineServer, RemembersAFileKeptElsewhereAndOverwritesNone) {
    const ScratchDatabase database(db::Engine::Sqlite);
    const QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath("books.mdf");
    // The database is made in a file outside the server's folder, yet connecting by name alone has
    // to find it there.
    database.server->create(database.otherName("Far"), file);
    EXPECT_EQ(
        database.server->connect(database.otherName("Far"), db::Server::Login::Owner)->address().database,
        file);
    // A new name does not make the file free: the second database is refused, and the list that
    // follows holds no trace of its name.
    EXPECT_THROW(database.server->create(database.otherName("Again"), file), db::Error);
    EXPECT_THAT(database.server->databases("korvel"), ElementsAre(database.name, database.otherName("Far")));
}

TEST(OfflineServer, KeepsTheBooksForTheirOwnersEyes) {
    const QTemporaryDir scratch;
    const QString folder = scratch.filePath("ACCOUNTS");
    const auto server = scratchServer(db::Engine::Sqlite, folder);
    server->create("Korvels2026");
    const QString file = folder + "/Korvels2026.mdf";
    const auto modes = [&] {
        QStringList found;
        // SQLite keeps recent writes in the -wal file, with -shm beside it, so these need the same
        // rights as the database. The connection opened below stays open, so both files are there
        // to be looked at.
        for (const QString& path : {folder, file, file + "-wal", file + "-shm"}) {
            // The word struct is needed here, because the function stat hides the type of the same
            // name.
            struct stat status {};
            found << (::stat(QFile::encodeName(path), &status) == 0
                          ? QString::number(status.st_mode & 0777, 8)
                          : "missing");
        }
        return found;
    };

    const auto connection = server->connect("Korvels2026", db::Server::Login::Owner);
    TestWriter::transaction(*connection, [&] {
        connection->execute("CREATE TABLE tblNote (NoteText text)");
        connection->insert("tblNote", {{"NoteText", "salaries"}});
    });
    EXPECT_THAT(modes(), ElementsAre("700", "600", "600", "600"));

    // As a database made before the rule was left them, while another workstation has it open.
    for (const QString& path : {file, file + "-wal", file + "-shm"})
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther);
    // Opening the database once more takes back the rights that were just added, on all three
    // files, and the row can still be read.
    const auto another = server->connect("Korvels2026", db::Server::Login::Owner);
    EXPECT_THAT(modes(), ElementsAre("700", "600", "600", "600"));
    EXPECT_THAT(another->texts("SELECT NoteText FROM tblNote"), ElementsAre("salaries"));
}

/// The rights of each path, as "700", or "missing".
QStringList modesOf(const QStringList& paths) {
    // A path that cannot be looked up gives "missing" in its place, so the result lines up with
    // the paths one to one.
    QStringList found;
    for (const QString& path : paths) {
        struct stat status {};
        found << (::stat(QFile::encodeName(path), &status) == 0 ? QString::number(status.st_mode & 0777, 8)
                                                                : "missing");
    }
    return found;
}

TEST(OfflineServer, MakesEveryFolderAndFileForItsOwnerAloneWhateverTheUmask) {
    const QTemporaryDir scratch;
    const QString folder = scratch.filePath("share/korvels/ACCOUNTS");
    // With no umask, a file gets exactly the rights it was created with, so one asked for too
    // widely shows up. The umask belongs to the whole process and is therefore put back before the
    // checks.
    const mode_t umask = ::umask(0);
    const auto server = scratchServer(db::Engine::Sqlite, folder);
    server->create("Korvels2026");
    // This one leaves two files to protect: the database itself elsewhere, and a .link file in the
    // server's folder.
    server->create("Korvels2027", scratch.filePath("elsewhere.mdf"));
    // A folder that an earlier version left open to others is the program's own all the same.
    const QString earlier = scratch.filePath("earlier");
    ASSERT_TRUE(QDir().mkpath(earlier));
    scratchServer(db::Engine::Sqlite, earlier)->create("Korvels2025");
    ::umask(umask);
    EXPECT_THAT(modesOf({scratch.filePath("share"), scratch.filePath("share/korvels"), folder,
                         folder + "/Korvels2026.mdf", folder + "/Korvels2027.link",
                         scratch.filePath("elsewhere.mdf"), earlier, earlier + "/Korvels2025.mdf"}),
                ElementsAre("700", "700", "700", "600", "600", "600", "700", "600"));
}

TEST(OfflineServer, ClosesItsFolderLeftOpenButOpensNoDatabaseThatAnotherAccountCouldHavePutThere) {
    const ScratchDatabase database(db::Engine::Sqlite);
    const QString folder = database.folder.path();
    const QString file = database.connect()->address().database;
    // Matches on the cause alone, so the rest of the message may change without breaking the test.
    const auto refusal = [](const QString& cause) {
        return testing::ThrowsMessage<db::Error>(testing::HasSubstr(cause.toStdString()));
    };
    const auto setMode = [&](mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(folder), mode), 0); };

    // The server's folder is the program's own: one that an earlier version left open is closed again.
    setMode(0777);
    EXPECT_NO_THROW(database.connect());
    EXPECT_THAT(modesOf({folder}), ElementsAre("700"));
    // A database reached by its file alone is in a folder of somebody's choosing, which is left as it is.
    setMode(0703);
    EXPECT_THAT([&] { db::Connection({.database = file}); },
                refusal(folder + " may be written to by every account"));
    EXPECT_THAT(modesOf({folder}), ElementsAre("703"));
    // A group of the owner's own name, which lists nobody else, is the owner alone.
    const passwd* owner = ::getpwuid(::geteuid());
    const group* own = ::getgrgid(::getegid());
    // Both lookups may fail and return null, so they are tested first. gr_mem is a list that ends
    // in null, so a null first entry means that the group names no further members. Elsewhere the
    // step is left out.
    if (owner && own && std::strcmp(owner->pw_name, own->gr_name) == 0 && *own->gr_mem == nullptr) {
        setMode(0770);
        EXPECT_NO_THROW(database.connect());
    }
    setMode(0700);
    EXPECT_NO_THROW(database.connect());

    // Only the system's administrator can give a file to another account.
    if (::geteuid() != 0)
        return;
    // Gives the file to an account other than the one running the test. The folder is at 0700 by
    // now, so the owner of the file is the one thing left to refuse.
    ASSERT_EQ(::chown(QFile::encodeName(file), 65534, 65534), 0);
    EXPECT_THAT([&] { database.connect(); }, refusal(file + " belongs to another account"));
    ASSERT_EQ(::chown(QFile::encodeName(file), 0, 0), 0);
}

} // namespace
} // namespace qorb::test
