#pragma once

#include "dbmanager/process.h"
#include "platform/database/connection.h"

#include <gmock/gmock.h>

#include <QProcess>

#include <atomic>
#include <map>
#include <thread>

namespace qorb::test {

/// While this lives, scratch databases are made on a PostgreSQL server that no other test uses.
class OwnServer {
public:
    OwnServer() {
        // The server lasts until the command's input is closed, so it cannot outlive a crashed test either.
        m_script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_script.start(QORB_SCRIPT_FOLDER "/with-postgres",
                       {"sh", "-c", "env | grep ^QORB_TEST_POSTGRES_; echo; read -r _"});
        for (QByteArray line = nextLine(); !line.isEmpty(); line = nextLine()) {
            const QByteArray name = line.first(line.indexOf('='));
            m_commonServer[name] = qgetenv(name);
            qputenv(name, line.sliced(name.size() + 1));
        }
    }

    ~OwnServer() {
        for (const auto& [name, value] : m_commonServer)
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        m_script.closeWriteChannel();
        m_script.waitForFinished();
    }

    /// The server's own superuser, by its socket.
    static db::Connection superuser() {
        return db::Connection({.engine = db::Engine::Postgres,
                               .database = "postgres",
                               .host = qEnvironmentVariable("QORB_TEST_POSTGRES_CERTIFICATES"),
                               .port = qEnvironmentVariableIntValue("QORB_TEST_POSTGRES_PORT"),
                               .login = "postgres"});
    }

    /// Ends every session of the workstations' login.
    static void endWorkstationSessions() {
        superuser().execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'sa'");
    }

    static void pgCtl(const QString& arguments) {
        const Ended ended =
            runProgram("bash", {"-c", qEnvironmentVariable("QORB_TEST_POSTGRES_CTL") + arguments});
        EXPECT_EQ(ended.status, 0) << ended.errors.toStdString();
    }

private:
    QByteArray nextLine() {
        while (!m_script.canReadLine()) {
            if (!m_script.waitForReadyRead(60'000))
                throw Failure("The test's own server did not start");
        }
        return m_script.readLine().chopped(1);
    }

    QProcess m_script;
    std::map<QByteArray, QByteArray> m_commonServer;
};

/// While this lives, the workstations' next commit is written and its answer never arrives: the commit waits
/// for a standby that does not exist, until the server ends its session. When that cannot be arranged, the
/// test fails and says so, rather than take an answered commit for a lost answer. Needs an OwnServer.
class LostAnswer {
public:
    LostAnswer();
    ~LostAnswer();
    Q_DISABLE_COPY_MOVE(LostAnswer)

private:
    void endTheWaitingCommit();

    /// Whether a commit of the server's own was seen waiting, so that the workstations' will wait too.
    bool m_held = false;
    /// Set once the commit has come back, answered or not: nothing can wait any more.
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_ended = false;
    std::atomic<bool> m_reset = false;
    std::thread m_ender;
};

} // namespace qorb::test
