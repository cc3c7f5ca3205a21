#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace qorb::test {

/// The built programs on an X server of the test's own with a window manager, for what no off-screen window
/// can show. Their settings lie in `home`, their data in its folder "data", and it is first on their PATH.
class Desktop : public testing::Test {
protected:
    /// A process that ends with the test.
    struct Helper : QProcess {
        ~Helper() override;
    };

    void startDesktop(const QString& screen = "1024x768");
    /// For the programs started from now on.
    void setVariable(const QString& name, const QString& value) { m_environment.insert(name, value); }
    /// Returns when its first window has the keyboard.
    void startProgram(const QString& name);
    /// The program's exit code; -1 when it crashes or does not end.
    int awaitExit();

    /// Returns what it printed.
    QString xdotool(const QString& arguments);
    void awaitNextWindow();

    const QTemporaryDir home;
    /// The one that had the keyboard when it was last waited for.
    QString window;

private:
    void start(QProcess& process, const QString& name, const QStringList& arguments = {});

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    Helper m_server;
    Helper m_windowManager;

protected:
    /// Last, so that it ends before its display.
    Helper program;
};

} // namespace qorb::test
