/*
 * Runs programs on a private X server with a window manager, and follows their windows through
 * xdotool. startDesktop() has to come first: it fills the environment that every process started
 * later receives. Waits are limited to thirty seconds.
 */
#include "support/desktop.h"

#include <QTest>

namespace qorb::test {
namespace {

constexpr int patience = 30'000;

} // namespace

Desktop::Helper::~Helper() {
    // Asks the process to end and gives it time; the QProcess destructor kills one that is still
    // running.
    terminate();
    waitForFinished();
}

void Desktop::startDesktop(const QString& screen) {
    // With -displayfd Xvfb picks a free display and prints its number once it is ready, so reading
    // 5 gives DISPLAY ":5".
    m_server.start("Xvfb",
                   {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", screen + "x24"});
    ASSERT_TRUE(m_server.waitForReadyRead(patience)) << "Xvfb did not start";
    m_environment.insert("DISPLAY", ':' + QString(m_server.readLine().trimmed()));
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // neither the user's bus nor a new one
    m_environment.insert("XDG_CONFIG_HOME", home.path());
    m_environment.insert("XDG_DATA_HOME", home.filePath("data"));
    m_environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    m_environment.insert("PATH", home.path() + ':' + m_environment.value("PATH"));

    start(m_windowManager, "openbox", {"--startup", "echo ready"});
    ASSERT_TRUE(m_windowManager.waitForReadyRead(patience)) << "openbox did not start";
}

void Desktop::startProgram(const QString& name) {
    window.clear(); // a new program's windows may get the numbers of an ended one's
    start(program, QORB_PROGRAM_FOLDER "/" + name);
    awaitNextWindow();
}

int Desktop::awaitExit() {
    // The result is not used, because it is also false for a program that had already ended; the
    // state tells the two apart.
    program.waitForFinished(patience);
    const bool ended =
        program.state() == QProcess::NotRunning && program.exitStatus() == QProcess::NormalExit;
    return ended ? program.exitCode() : -1;
}

QString Desktop::xdotool(const QString& arguments) {
    QProcess tool;
    start(tool, "xdotool", QProcess::splitCommand(arguments));
    tool.waitForFinished(patience);
    return tool.readAllStandardOutput().trimmed();
}

void Desktop::awaitNextWindow() {
    // Kept aside because each try overwrites `window`, which after a timeout holds the last
    // answer.
    const QString previous = window;
    const auto changed = [&] {
        window = xdotool("getactivewindow");
        // The window manager goes on naming the last window after that has gone.
        return !window.isEmpty() && window != previous && window == xdotool("getwindowfocus");
    };
    ASSERT_TRUE(QTest::qWaitFor(changed, patience)) << "No further window got the keyboard";
}

void Desktop::start(QProcess& process, const QString& name, const QStringList& arguments) {
    process.setProcessEnvironment(m_environment);
    process.start(name, arguments);
}

} // namespace qorb::test
