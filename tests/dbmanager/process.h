#pragma once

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

} // namespace qorb::test
