#include "dbmanager/upgrade.h"
#include "support/database.h"

#include <QDir>
#include <QProcess>
#include <QTest>

// The real program on a real X server with a window manager, for what no off-screen window can show.

namespace qorb::test {
namespace {

constexpr int patience = 30'000;

/// A process that ends with the test.
struct Helper : QProcess {
    ~Helper() override {
        terminate();
        waitForFinished();
    }
};

class Desktop : public testing::Test {
protected:
    void startProgram(const QString& screen = "1024x768") {
        server.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", screen + "x24"});
        ASSERT_TRUE(server.waitForReadyRead(patience)) << "Xvfb did not start";
        environment.insert("DISPLAY", ':' + QString(server.readLine().trimmed()));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("PATH", home.path() + ':' + environment.value("PATH"));

        start(windowManager, "openbox", {"--startup", "echo ready"});
        ASSERT_TRUE(windowManager.waitForReadyRead(patience)) << "openbox did not start";
        start(program, QORB_PROGRAM_FOLDER "/qorb");
        awaitNextWindow();
    }

    void logOn() {
        dbmanager::upgrade(*database.connect(), "CHANGEME");
        write("korvels/qorb.ini", "[offline]\nACCOUNTS = " + database.folder.path());
        ASSERT_NO_FATAL_FAILURE(startProgram());
        xdotool("key o f Return Return Down Return Return");
        ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
        xdotool("type \"administrator\rCHANGEME\r\r\"");
        awaitNextWindow();
    }

    void start(QProcess& process, const QString& name, const QStringList& arguments = {}) {
        process.setProcessEnvironment(environment);
        process.start(name, arguments);
    }

    QString xdotool(const QString& arguments) {
        QProcess tool;
        start(tool, "xdotool", QProcess::splitCommand(arguments));
        tool.waitForFinished(patience);
        return tool.readAllStandardOutput().trimmed();
    }

    void awaitNextWindow() {
        const QString previous = window;
        const auto changed = [&] {
            window = xdotool("getactivewindow");
            return !window.isEmpty() && window != previous;
        };
        ASSERT_TRUE(QTest::qWaitFor(changed, patience)) << "No further window got the keyboard";
    }

    void write(const QString& name, const QString& text) {
        QFile file(home.filePath(name));
        QFileInfo(file).dir().mkpath(".");
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(text.toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// What xrandr is asked on such a screen. Xvfb has only one size, so a script takes the call.
    QString sizeRequestOn(const QString& screen) {
        QFile request(home.filePath("request"));
        write("xrandr", "#!/bin/sh\necho \"$@\" > " + request.fileName());
        startProgram(screen);
        return request.open(QFile::ReadOnly) ? request.readAll().trimmed() : "";
    }

    const QTemporaryDir home;
    const ScratchDatabase database{db::Engine::Sqlite};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    Helper server;
    Helper windowManager;
    Helper program;
    QString window;
};

TEST_F(Desktop, TheKeyboardLeadsInAndQuitEndsTheProgramWithAReportOpen) {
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

    ASSERT_TRUE(program.waitForFinished(patience));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(Desktop, CtrlUReachesItsMenuItemFromInsideABox) {
    ASSERT_NO_FATAL_FAILURE(logOn());
    const auto db = database.connect();
    db->insert("tblLogon", {{"UserName", "SARA"}, {"UserType", "ADMINISTRATOR"}});
    xdotool("key ctrl+n ctrl+u");
    xdotool("type \"administrator\rCHANGEME\r\rsara\r\r\r\r\"");
    ASSERT_NO_FATAL_FAILURE(awaitNextWindow());
    EXPECT_EQ(db->value("SELECT UserType FROM tblLogon WHERE UserName = 'SARA'").text(), "COMMON USER");
}

TEST_F(Desktop, BadSettingsAreNamedAndEndTheRun) {
    write("korvels/qorb.ini", "[payroll]\nhoursInDay = many");
    ASSERT_NO_FATAL_FAILURE(startProgram());
    xdotool("key Return");
    ASSERT_TRUE(program.waitForFinished(patience));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_THAT(program.readAllStandardError().toStdString(), testing::HasSubstr("payroll/hoursInDay"));
}

TEST_F(Desktop, ANarrowScreenIsSwitched) {
    EXPECT_EQ(sizeRequestOn("800x600"), "--size 1024x768");
}

TEST_F(Desktop, ALowScreenIsLeftAsItIs) {
    EXPECT_EQ(sizeRequestOn("1024x600"), "");
}

} // namespace
} // namespace qorb::test
