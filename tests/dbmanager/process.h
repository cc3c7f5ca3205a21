#pragma once

#include "support/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace qorb::test {

struct Ended {
    /// -1 when the program did not start, crashed or hung.
    int status = -1;
    QString output;
    QString errors;
};

/// Runs a program to its end, with these variables added to its environment.
inline Ended runProgram(const QString& program, const QStringList& arguments,
                        const std::map<QString, QString>& variables = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

/// What the built database manager is given where there is no display.
inline std::map<QString, QString> voskEnvironment(const QTemporaryDir& home) {
    return {{"XDG_CONFIG_HOME", home.filePath("config")},
            {"XDG_DATA_HOME", home.filePath("data")},
            {"QT_QPA_PLATFORM", "xcb"},
            {"DISPLAY", ""}};
}

/// Runs the built database manager where there is no display.
inline Ended vosk(const QStringList& arguments, const QTemporaryDir& home) {
    return runProgram(QORB_PROGRAM_FOLDER "/qorb-vosk", arguments, voskEnvironment(home));
}

/// The built database manager, with settings of its own that lead to the server of the test's database.
class InstalledManager {
public:
    explicit InstalledManager(const ScratchDatabase& database) : m_serverType(database.serverType) {
        set("offline/ACCOUNTS", database.folder.path());
        set("hosts/ACCOUNTS", "127.0.0.1:" + qEnvironmentVariable("QORB_TEST_POSTGRES_PORT", "5432"));
        set("local/password", database.settings.localPassword);
    }

    /// Writes the settings file as a user would, a password between double quotes with each of its own
    /// written twice.
    void set(const QString& key, const QString& value) {
        m_values[key] = key.endsWith("/password") ? '"' + QString(value).replace('"', R"("")") + '"' : value;
        QString text;
        QString group;
        for (auto each = m_values.begin(); each != m_values.end(); ++each) {
            if (each.key().section('/', 0, 0) != group)
                text += '[' + (group = each.key().section('/', 0, 0)) + "]\n";
            text += each.key().section('/', 1) + " = " + each.value() + '\n';
        }
        QDir().mkpath(home.filePath("config/korvels"));
        QFile file(home.filePath("config/korvels/qorb.ini"));
        if (!file.open(QFile::WriteOnly) || file.write(text.toUtf8()) < 0)
            throw Failure("The test's settings cannot be written");
    }

    Ended run(const QString& name, const QStringList& more = {}) const {
        return vosk(arguments(name, more), home);
    }

    /// Leaves the run to the caller, who may end it at any moment.
    std::unique_ptr<QProcess> start(const QString& name, const QStringList& more = {}) const {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [variable, value] : voskEnvironment(home))
            environment.insert(variable, value);
        process->setProcessEnvironment(environment);
        process->start(QORB_PROGRAM_FOLDER "/qorb-vosk", arguments(name, more));
        process->waitForStarted();
        return process;
    }

    const QTemporaryDir home;

private:
    QStringList arguments(const QString& name, const QStringList& more) const {
        return QStringList{"--type", m_serverType, "--database", name} + more;
    }

    QString m_serverType;
    QMap<QString, QString> m_values;
};

} // namespace qorb::test
