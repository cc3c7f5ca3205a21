/*
 * Runs the program inside the test process, from the start-up window through the log-on to the
 * main window, with a Clerk typing and clicking in whichever window leads. Tests prepare the
 * database and settings first, then call start(), which builds a new Program. Messages are
 * collected for the test to take, and an end of the program arrives as a status in `endings` while
 * the process lives on.
 */
#include "core/start_up_window.h"
#include "core/user_book.h"
#include "dbmanager/process.h"
#include "dbmanager/upgrade.h"
#include "mainwindow/program.h"
#include "support/clerk.h"
#include "support/database.h"

#include <QAction>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto noDatabase = "Database not found, please select the required account year database.";
// A failure names its cause in a second line.
const QString unreachable = "Connection not established, please check the server configuration.\n";
const QString notConnected = "Database configuration problem, please select the required database.\n";

/// A message that begins with `first` and names `cause`.
auto failure(const QString& first, const QString& cause = {}) {
    // The text is converted to std::string so that the string matchers apply and a failure prints
    // readably. Without a cause only the beginning is checked, as any text contains an empty one.
    return testing::ResultOf(
        [](const QString& text) { return text.toStdString(); },
        testing::AllOf(testing::StartsWith(first.toStdString()), testing::HasSubstr(cause.toStdString())));
}

class StartUp : public EngineTest {
protected:
    StartUp() {
        // The members below are initialised before this body runs, so the connection is already
        // open here.
        dbmanager::upgrade(*db, "CHANGEME");
        QFile::remove(frmSplashScreen::lastChoiceFile()); // every test is a first start
    }

    void start() {
        endings.clear();
        // emplace destroys the Program of an earlier start before it builds the next, so a second
        // call within a test acts as a restart. The statuses of the earlier run are cleared with
        // it.
        program.emplace(database.settings, [this](int status) { endings.push_back(status); });
    }

    /// Works in whichever window leads the program now.
    Clerk clerk() { return Clerk(&program->window()); }
    QString window() { return program->window().objectName(); }
    Session& session() { return program->session(); }

    void chooseDatabase(const QString& name) {
        clerk().fill({{"cmbType", database.serverType}, {"cmbServer", "ACCOUNTS"}, {"cmbDataBase", name}});
    }

    // Does not check that the connection came about; a test that depends on it asserts which
    // window leads afterwards.
    void startAndConnect() {
        start();
        chooseDatabase(database.name);
        clerk().click("cmdLogOnForm");
    }

    void logOn(const QString& name = "ADMINISTRATOR", const QString& password = "CHANGEME") {
        // Enter after the name and after the password moves on, and the last one presses the
        // button.
        clerk().type(name + '\n' + password + "\n\n");
    }

    Messages messages;
    const std::unique_ptr<db::Connection> db = database.connect();
    std::vector<int> endings;
    // Declared last and so destroyed first: its callback writes to `endings`, which must still
    // exist while the program goes down.
    std::optional<Program> program;
};
ON_BOTH_ENGINES(StartUp);

TEST_P(StartUp, AHeadingThatTheSettingsCannotUseIsNamedAndTheLogOnGoesOn) {
    const QTemporaryDir home;
    QFile file(home.filePath("qorb.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    // 300 characters exceed the limit of 255, while the address is usable. One bad heading must
    // not cost the other.
    file.write("[company]\nname=" + QByteArray(300, 'N') + "\naddress=12 PRESS STREET\n");
    file.close();
    const Settings read = Settings::load(file.fileName());
    // Takes over just the heading and the warnings, since the fixture's settings already hold the
    // way to the test server.
    database.settings.company = read.company;
    database.settings.warnings = read.warnings;

    start();
    EXPECT_THAT(messages.take(),
                ElementsAre(failure("In the settings file", "company/name is longer than 255")));
    chooseDatabase(database.name);
    clerk().click("cmdLogOnForm");
    logOn();
    EXPECT_EQ(window(), "frmMDIKorvelsZANT");
    EXPECT_THAT(messages.take(), IsEmpty());
    // The refused name leaves KORVELS standing, and the good address is stored beside it.
    EXPECT_THAT(lines(*db, "SELECT QTClientName, QTClientAddress FROM tblQTClientInfo"),
                ElementsAre("KORVELS|12 PRESS STREET"));
}

TEST_P(StartUp, TheKeyboardAloneLeadsToTheMainWindow) {
    // The session is expected to hold the day after the stored one: 31 December 2020 becomes 1
    // January 2021, across the end of the year.
    db->update("tblClosingDate", {{"ClosingDate", QDate(2020, 12, 31)}});
    // The apostrophe would end an SQL literal early if the name were pasted into a statement.
    database.settings.company.name = "O'NEIL PRINTERS";
    start();
    // A first start proposes the server type that the manager makes, and its newest accounting year, so
    // that Enter four times logs on to the year that scripts/run made.
    EXPECT_EQ(clerk().text("cmbType") + '|' + clerk().text("cmbServer"), "OFFLINE|ACCOUNTS");
    // A first start stands on OFFLINE, so another type is picked by its first two letters, as "lo"
    // would pick LOCAL.
    if (database.serverType != "OFFLINE")
        clerk().type(database.serverType.left(2).toLower());
    clerk().type("\n\n");
    EXPECT_EQ(clerk().focused(), "cmbDataBase");
    if (database.serverType == "OFFLINE")
        EXPECT_EQ(clerk().text("cmbDataBase"), database.name);
    else
        clerk().type(database.name);
    clerk().type("\n");
    clerk().photograph("frmSplashScreen");
    clerk().press(Qt::Key_X);

    ASSERT_EQ(window(), "frmLogOn");
    clerk().photograph("frmLogOn");
    // The blanks and small letters are deliberate: the session has to end up with the name
    // ADMINISTRATOR.
    logOn(" administrator ");

    ASSERT_EQ(window(), "frmMDIKorvelsZANT");
    EXPECT_EQ(program->window().windowTitle(),
              "Korvel Business Management Software ( " + database.name + " )");
    EXPECT_EQ(session().gServerName + '|' + session().gDatabaseName, "ACCOUNTS|" + database.name);
    EXPECT_EQ(session().gUserName + '|' + session().gUserType, "ADMINISTRATOR|ADMINISTRATOR");
    EXPECT_EQ(session().gClosingDate, QDate(2021, 1, 1));
    EXPECT_THAT(lines(*db, "SELECT QTClientName FROM tblQTClientInfo"), ElementsAre("O'NEIL PRINTERS"));
    EXPECT_THAT(endings, IsEmpty());
}

TEST_P(StartUp, LeavingTheServerBoxListsItsAccountingYears) {
    const QTemporaryDir laptop;
    database.settings.offlineFolders["LAPTOP"] = laptop.path();
    // Nothing is expected to listen on port 1, so the connection is refused at once and the test
    // need not wait for a timeout.
    database.settings.localAddresses["SERVER"] = {"127.0.0.1", 1};
    // The ONLINE years are expected to come from this list: books.example is a reserved name, and
    // still no message may appear.
    database.settings.hosted = {.address = {"books.example"}, .databases = {"Korvels2030"}};
    // Stores does not look like an accounting year and must stay out of the list; the other two
    // are expected in the order KORVEL1999, Korvels2026.
    for (const char* name : {"Korvels2026", "Stores", "KORVEL1999"})
        db::Server::named("OFFLINE", "LAPTOP", database.settings)->create(name);
    const struct {
        QString type, server;
        QStringList listed;
        QString cause;
    } cases[] = {
        {"OFFLINE", "LAPTOP", {"KORVEL1999", "Korvels2026"}, {}},
        {"OFFLINE", "KORVELS", {}, R"(The settings name no folder for the OFFLINE server "KORVELS")"},
        {"ONLINE", "SERVER", {"Korvels2030"}, {}},
        {"LOCAL", "SERVER", {}, R"(connection to server at "127.0.0.1", port 1 failed: Connection refused)"},
    };
    start();
    for (const auto& choice : cases) {
        clerk().fill({{"cmbType", choice.type}, {"cmbServer", choice.server}});
        // Enter leaves the server box, and that is what makes the window read the years of the
        // chosen server.
        clerk().type("\n");
        EXPECT_EQ(clerk().items("cmbDataBase"), choice.listed);
        // Taking the messages also empties the collection, so each case sees just its own.
        EXPECT_EQ(messages.take(),
                  choice.cause.isEmpty() ? QStringList() : QStringList{unreachable + choice.cause});
        EXPECT_EQ(clerk().focused(), "cmbDataBase");
    }
}

TEST_P(StartUp, TheNextStartProposesWhatWasUsedLast) {
    // A second database exists so that proposing the one used last cannot be mistaken for
    // proposing the only one there is.
    database.server->create(database.otherName("Later"));
    startAndConnect();
    ASSERT_EQ(window(), "frmLogOn");
    // The file with the last choice is removed in the constructor alone, so this second start
    // finds what the first one wrote.
    start();
    EXPECT_EQ(clerk().text("cmbType") + '|' + clerk().text("cmbServer"), database.serverType + "|ACCOUNTS");
    if (database.serverType != "OFFLINE")
        clerk().type("\n\n");
    EXPECT_EQ(clerk().text("cmbDataBase"), database.name);
}

TEST_P(StartUp, TheLogOnIsNeverReachedWithoutAnOpenDatabase) {
    const QTemporaryDir empty;
    database.settings.offlineFolders["LAPTOP"] = empty.path();
    start();
    clerk().fill({{"cmbType", "OFFLINE"}, {"cmbServer", "LAPTOP"}});
    clerk().type("\n"); // a folder that holds no accounting year
    clerk().click("cmdLogOnForm");
    EXPECT_THAT(messages.take(), ElementsAre(noDatabase));
    EXPECT_EQ(clerk().focused(), "cmbDataBase");

    // Created but never upgraded, so it exists without the program's tables. It must fail as a
    // configuration problem and not as a database that is missing.
    database.server->create(database.otherName("Empty"));
    const struct {
        QString type, name, cause;
    } failing[] = {
        {database.serverType, database.otherName("Empty"), ""},
        {"ONLINE", database.name, "The ONLINE server is KORVELSSOFT or SERVER"},
        {"ELSEWHERE", database.name, "The server type is OFFLINE, LOCAL or ONLINE"},
    };
    for (const auto& [type, name, cause] : failing) {
        chooseDatabase(name);
        // Comes after chooseDatabase(), which fills in the fixture's own server type and would
        // overwrite the one of this case.
        clerk().fill("cmbType", type);
        clerk().click("cmdLogOnForm");
        EXPECT_THAT(messages.take(), ElementsAre(failure(notConnected, cause))) << type.toStdString();
        EXPECT_EQ(clerk().focused(), "cmbDataBase");
        // No failed attempt may leave the session marked as connected, or later code would work
        // without a database.
        EXPECT_FALSE(session().gConnected);
    }

    clerk().click("cmdExit");
    EXPECT_THAT(endings, ElementsAre(0));
}

TEST_P(StartUp, ADamagedFileIsNamed) {
    if (GetParam() == db::Engine::Postgres)
        GTEST_SKIP() << "a PostgreSQL server keeps its files to itself";
    const QString name = database.otherName("Damaged");
    const QString file = damagedDatabase(database.folder.path(), name);
    start();
    chooseDatabase(name);
    clerk().click("cmdLogOnForm");
    // The arguments are put in together in one pass, so a percent sign in the path would not be
    // taken for another placeholder.
    EXPECT_THAT(messages.take(),
                ElementsAre(QString("%1The database %2 cannot be opened, its file %3 is damaged: "
                                    "file is not a database")
                                .arg(notConnected, name, file)));
    EXPECT_EQ(clerk().focused(), "cmbDataBase");
}

TEST_P(StartUp, OnlyTheExactPasswordLogsOn) {
    // The password column holds plain text here, and typing that same text is among the refused
    // cases: the stored value is not simply compared with what was typed.
    db->insert("tblLogon", {{"UserName", "PLAIN"}, {"Password", "secret"}, {"UserType", commonUserType}});
    // The rows differ from a valid log-on by case, a trailing blank, a missing password, a quote
    // that would alter a pasted statement, and a wildcard that would match under LIKE.
    const std::pair<QString, QString> wrong[] = {
        {"ADMINISTRATOR", "changeme"},  {"ADMINISTRATOR", "CHANGEME "}, {"ADMINISTRATOR", ""},
        {"ADMINISTRATOR", "' OR ''='"}, {"ADMIN%", "CHANGEME"},         {"PLAIN", "secret"},
    };
    startAndConnect();
    for (const auto& [name, password] : wrong) {
        logOn(name, password);
        ASSERT_THAT(messages.take(), ElementsAre("Invalid user name or password"));
        EXPECT_EQ(clerk().focused(), "txtUserName");
        // Both boxes must be empty again, or the next round would type behind the leftovers of
        // this one.
        EXPECT_EQ(clerk().text("txtUserName") + clerk().text("txtPassword"), "");
    }
    clerk().click("cmdExit");
    EXPECT_THAT(endings, ElementsAre(0));
}

TEST_P(StartUp, RightsThatCannotBeReadLetNobodyIn) {
    ASSERT_FALSE(saveDeniedRights(*db, "ADMINISTRATOR", {"mnuUBackUp"}).refused());
    startAndConnect();
    // Makes just the statements that mention tblUserRights fail. It is set after connecting, since
    // it hangs on the session's open connection, and it lets the password check itself succeed.
    session().db().beforeStatement = [](const QString& sql) {
        if (sql.contains("tblUserRights"))
            throw db::Error(db::Error::Kind::Statement, "The disk is gone");
    };
    logOn();
    EXPECT_THAT(messages.take(), ElementsAre("The disk is gone"));
    ASSERT_EQ(window(), "frmLogOn");

    session().db().beforeStatement = {};
    // Name and password are still in place and the button has the focus, so a blank is enough to
    // try again.
    clerk().type(" ");
    ASSERT_EQ(window(), "frmMDIKorvelsZANT");
    // The right denied at the start is in force, so the second attempt did read the rights and did
    // not merely skip them.
    EXPECT_FALSE(program->window().findChild<QAction*>("mnuUBackUp")->isEnabled());
    EXPECT_THAT(endings, IsEmpty());
}

TEST_P(StartUp, ADatabaseWithALaterStampEndsTheProgram) {
    // The limit is 20210715, compared as text: "3" sorts behind it and is refused although the
    // number is smaller, while "2021" sorts before it and passes. "no row" has to stay last,
    // because it deletes the row that the other cases update.
    const std::pair<QString, bool> stamps[] = {
        {"20210715", true}, {"20210716", false}, {"3", false}, {"2021", true}, {"no row", true}};
    for (const auto& [stamp, passes] : stamps) {
        SCOPED_TRACE(stamp.toStdString());
        stamp == "no row" ? db->execute("DELETE FROM tblConfig")
                          : db->update("tblConfig", {{"UpdateStatus", stamp}});
        startAndConnect();
        logOn();
        EXPECT_EQ(window() == "frmMDIKorvelsZANT", passes);
        // start() clears the statuses, so this tells of the present stamp alone.
        EXPECT_EQ(endings.empty(), passes);
        if (!passes) {
            EXPECT_THAT(messages.take(),
                        ElementsAre("i: Your software needs some updates, Please update your software."));
        }
    }
}

TEST_P(StartUp, OnlyYesToTheQuitQuestionEndsTheProgram) {
    startAndConnect();
    logOn();
    program->window().close();
    EXPECT_THAT(messages.take(), ElementsAre("?: Do you really want to Quit ..."));
    EXPECT_TRUE(program->window().isVisible());
    EXPECT_THAT(endings, IsEmpty());

    // Has to be set before the window is closed, because the question is answered while close() is
    // still running.
    messages.answerYes();
    program->window().close();
    messages.take();
    EXPECT_THAT(endings, ElementsAre(0));
}

/// A server of type LOCAL, which can refuse a workstation.
class LocalServer : public StartUp {
protected:
    void chooseServer(const QString& server) {
        clerk().fill({{"cmbType", "LOCAL"}, {"cmbServer", server}});
        clerk().type("\n");
    }
};
INSTANTIATE_TEST_SUITE_P(, LocalServer, testing::Values(db::Engine::Postgres),
                         testing::PrintToStringParamName());

TEST_P(LocalServer, TheStartUpWindowSaysWhyItCannotConnect) {
    database.settings.localAddresses["SERVER"] = {"127.0.0.1", 1};
    database.settings.localPassword = "Q7-not-it";
    // Three stages of failure: a port that refuses, a name that cannot be resolved, and a server
    // that answers but rejects the password. NOHOST.INVALID has no entry in the settings and is
    // tried as a host name itself.
    const std::pair<QString, QString> cases[] = {
        {"SERVER", R"(connection to server at "127.0.0.1", port 1 failed: Connection refused)"},
        {"NOHOST.INVALID", R"(could not translate host name "NOHOST.INVALID" to address)"},
        {"ACCOUNTS", R"(password authentication failed for user "korvels")"},
    };
    start();
    for (const auto& [server, cause] : cases) {
        chooseServer(server);
        // Leaving the box, and the log-on button after it, say the same; neither claims there is no database.
        clerk().click("cmdLogOnForm");
        const QStringList said = messages.take();
        EXPECT_THAT(said, ElementsAre(failure(unreachable, cause), failure(unreachable, cause)));
        // The server's text is passed on to the user, so the test makes sure that the configured
        // password does not travel with it.
        EXPECT_FALSE(said.join("").contains(database.settings.localPassword));
        EXPECT_EQ(clerk().focused(), "cmbDataBase");
    }

    // The log-on button reads the list again, of the server type that was chosen meanwhile.
    clerk().fill("cmbType", "OFFLINE");
    clerk().click("cmdLogOnForm");
    // The server box still holds ACCOUNTS from the last case. A different message from before
    // shows that the OFFLINE list was read, not the failed LOCAL one repeated.
    EXPECT_THAT(messages.take(), ElementsAre(noDatabase));
}

TEST_P(LocalServer, TheLinesThatTheSetUpPrintsLeadToTheMainWindow) {
    // The test server's password has a backslash, an apostrophe, a double quote and a blank in it. Given it
    // again, the set-up changes nothing for the tests that run beside this one.
    const QString password = database.settings.localPassword;
    // Checks the premise first: without these four characters in the password the test would pass
    // without trying the quoting at all.
    for (const QChar character : QString(R"(\'" )"))
        ASSERT_TRUE(password.contains(character)) << password.toStdString();
    // The shell expands the variables itself, so the password never has to be quoted here; printf
    // hands it to the script without a newline at its end.
    const QString setUp =
        QString("printf %s \"$QORB_TEST_POSTGRES_PASSWORD\" | %1/prepare-postgres "
                "-h \"$QORB_TEST_POSTGRES_CERTIFICATES\" -p $QORB_TEST_POSTGRES_PORT -U postgres")
            .arg(QORB_SCRIPT_FOLDER);
    const Ended printed = runProgram("bash", {"-c", setUp});
    ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();

    // The lines to paste, with the server's address put in, as the user is asked to.
    QStringList lines = printed.output.split('\n');
    // Keeps section headings and lines of the form "key = value", and drops the prose that the
    // script prints around them.
    lines.removeIf([](const QString& line) { return !line.startsWith('[') && !line.contains(" = "); });
    const QTemporaryDir home;
    QFile file(home.filePath("qorb.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(lines.join('\n').replace("ADDRESS", "127.0.0.1").toUtf8());
    file.close();
    // Replaces all the settings, not single fields, so the connection below rests on the printed
    // lines and nothing from the fixture.
    database.settings = Settings::load(file.fileName());
    // The password has gone through the script's quoting and the reader's unquoting and must come
    // out unchanged, otherwise the log-on would fail with a less telling message.
    ASSERT_EQ(database.settings.localPassword, password);

    start();
    chooseServer("SERVER");
    clerk().fill("cmbDataBase", database.name);
    clerk().click("cmdLogOnForm");
    logOn();
    EXPECT_EQ(window(), "frmMDIKorvelsZANT");
    EXPECT_THAT(messages.take(), IsEmpty());
}

} // namespace
} // namespace qorb::test
