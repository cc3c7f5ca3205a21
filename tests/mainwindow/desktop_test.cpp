/*
 * Starts the built qorb program on a virtual desktop, steers it with keys sent through xdotool,
 * and judges it by window names, exit status, standard error, database rows and file modes.
 * Settings and database have to be in place before the program starts, so the helpers write them
 * first and launch afterwards. The inherited `window` follows the window awaited last, which is
 * why tests copy the ids or names that they need later.
 */
#include "dbmanager/upgrade.h"
#include "support/database.h"
#include "support/desktop.h"

#include <QDir>

#include <sys/stat.h>

namespace qorb::test {
namespace {

class ProgramOnDesktop : public Desktop {
protected:
    // A fatal assertion leaves only the function it stands in. Callers therefore wrap this call in
    // ASSERT_NO_FATAL_FAILURE, or they would go on sending keys to a desktop that never came up.
    void startOn(const QString& screen = "1024x768") {
        ASSERT_NO_FATAL_FAILURE(startDesktop(screen));
        startProgram("qorb");
    }

    void logOn() {
        dbmanager::upgrade(*database.connect(), "CHANGEME");
        write("korvels/qorb.ini", "[offline]\nACCOUNTS = " + database.folder.path());
        ASSERT_NO_FATAL_FAILURE(startOn());
        // The letters pick OFFLINE, two Returns pass the type and server boxes, Down takes a
        // listed year, and the last two Returns leave that box and press the log-on button.
        xdotool("key o f Return Return Down Return Return");
        ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
        xdotool("type \"administrator\rCHANGEME\r\r\"");
        // As the last statement this needs no wrapper: its fatal failure is seen by the check
        // around logOn().
        awaitNextWindow();
    }

    void write(const QString& name, const QString& text) {
        QFile file(home.filePath(name));
        // Makes the parent folder, as names such as korvels/qorb.ini lie below a folder that may
        // not exist yet.
        QFileInfo(file).dir().mkpath(".");
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(text.toUtf8());
        // The execute bit matters only for the xrandr script; settings files get it too and are
        // not harmed by it.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// What xrandr is asked on such a screen. Xvfb has only one size, so a script takes the call.
    QString sizeRequestOn(const QString& screen) {
        QFile request(home.filePath("request"));
        write("xrandr", "#!/bin/sh\necho \"$@\" > " + request.fileName());
        startOn(screen);
        // The script creates the file when it is called, so a file that cannot be opened means
        // that no size was asked for. Trimming drops the newline that echo adds.
        return request.open(QFile::ReadOnly) ? request.readAll().trimmed() : "";
    }

    const ScratchDatabase database{db::Engine::Sqlite};
};

TEST_F(ProgramOnDesktop, TheKeyboardLeadsInAndQuitEndsTheProgramWithAReportOpen) {
    ASSERT_NO_FATAL_FAILURE(logOn());
    const QString mainWindow = window;
    EXPECT_EQ(xdotool("getwindowname " + mainWindow),
              "Korvel Business Management Software ( " + database.name + " )");

    xdotool("key alt+e Up Up Return"); // VIEW EMPLOYEE LIST
    ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
    xdotool("windowactivate " + mainWindow);
    ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
    xdotool("key alt+F4");
    ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
    xdotool("key alt+y");

    EXPECT_EQ(awaitExit(), 0);
}

TEST_F(ProgramOnDesktop, CtrlUReachesItsMenuItemFromInsideABox) {
    ASSERT_NO_FATAL_FAILURE(logOn());
    const auto db = database.connect();
    // She starts as an ADMINISTRATOR, so the COMMON USER read at the end can only come from the
    // update made by keyboard.
    db->insert("tblLogon", {{"UserName", "SARA"}, {"UserType", "ADMINISTRATOR"}});
    xdotool("key ctrl+n ctrl+u");
    xdotool("type \"administrator\rCHANGEME\r\rsara\r\r\r\r\"");
    ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
    EXPECT_EQ(db->value("SELECT UserType FROM tblLogon WHERE UserName = 'SARA'").text(), "COMMON USER");
}

TEST_F(ProgramOnDesktop, BadSettingsAreNamedAndEndTheRun) {
    // "many" is no number. The run has to name the setting as section/key, and to end with 1 once
    // Return has dismissed the message.
    write("korvels/qorb.ini", "[payroll]\nhoursInDay = many");
    ASSERT_NO_FATAL_FAILURE(startOn());
    xdotool("key Return");
    EXPECT_EQ(awaitExit(), 1);
    EXPECT_THAT(program.readAllStandardError().toStdString(), testing::HasSubstr("payroll/hoursInDay"));
}

TEST_F(ProgramOnDesktop, WhatItWritesIsItsOwnersAloneWhateverTheUmask) {
    // The books where they are without settings, which leaves the dialogs to make the settings' folder.
    const auto server = scratchServer(db::Engine::Sqlite, home.filePath("data/korvels/ACCOUNTS"));
    server->create("Korvels2026");
    dbmanager::upgrade(*server->connect("Korvels2026", db::Server::Login::Owner), "CHANGEME");
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    const QString settings = home.filePath("settings");
    setVariable("XDG_CONFIG_HOME", settings);
    // The program inherits the umask of the test process. With 0 nothing is masked away, so a file
    // whose mode the program left to chance would show up as 666 and not as 600.
    const mode_t umask = ::umask(0);
    startProgram("qorb");
    ::umask(umask); // the program has its own
    xdotool("key o f Return Return Down Return Return");
    ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
    xdotool("type \"administrator\rCHANGEME\r\r\"");
    ASSERT_NO_FATAL_FAILURE(awaitNextWindow());

    const QString main = "Korvel Business Management Software ( Korvels2026 )";
    // Waits by name, not for a next window, because several steps return to a window that was
    // already open.
    const auto awaitActive = [&](const std::function<bool(const QString&)>& named) {
        return QTest::qWaitFor([&] { return named(xdotool("getactivewindow getwindowname")); }, 30'000);
    };
    const QString backup = home.filePath("year.bak");
    xdotool("key ctrl+b");
    ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
    const QString dialog = xdotool("getwindowname " + window);
    xdotool("type \"" + backup + "\r\"");
    // The message that it has been backed up
    ASSERT_TRUE(awaitActive([&](const QString& name) { return name != dialog && name != main; }));
    xdotool("key Return");
    ASSERT_TRUE(awaitActive([&](const QString& name) { return name == main; }));

    const QString pdf = home.filePath("employees.pdf");
    xdotool("key alt+e Up Up Return");
    ASSERT_TRUE(awaitActive([](const QString& name) { return name == "EMPLOYEE LIST"; }));
    xdotool("key ctrl+p");
    ASSERT_TRUE(awaitActive([](const QString& name) { return name == "Print"; }));
    xdotool("key alt+f ctrl+a");
    xdotool("type \"" + pdf + "\r\"");
    ASSERT_TRUE(awaitActive([](const QString& name) { return name == "EMPLOYEE LIST"; }));
    // The report can be in front again before the file is there, hence a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(pdf); }, 10'000));

    QStringList modes;
    for (const QString& path : {settings, settings + "/QtProject.conf", backup, pdf}) {
        struct stat status {};
        // Keeps the permission bits alone, in octal: a regular file's 0100600 & 0777 gives "600".
        // A path that is not there yields "missing", so the four entries stay in step with the
        // paths.
        modes << (::stat(QFile::encodeName(path), &status) == 0 ? QString::number(status.st_mode & 0777, 8)
                                                                : "missing");
    }
    EXPECT_THAT(modes, testing::ElementsAre("700", "600", "600", "600"));
}

TEST_F(ProgramOnDesktop, ANarrowScreenIsSwitched) {
    EXPECT_EQ(sizeRequestOn("800x600"), "--size 1024x768");
}

// Only the height falls short here: 1024 is wide enough, so 600 lines alone lead to no request,
// while the 800 columns above do.
TEST_F(ProgramOnDesktop, ALowScreenIsLeftAsItIs) {
    EXPECT_EQ(sizeRequestOn("1024x600"), "");
}

} // namespace
} // namespace qorb::test
