#pragma once

#include "dbmanager/process.h"
#include "platform/database/connection.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QThread>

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

/// While this lives, the workstation's next commit is written and its answer never arrives: the commit waits
/// for a standby that does not exist, until the server ends its session. Needs an OwnServer.
class LostAnswer {
public:
    explicit LostAnswer(db::Connection& workstation) : m_workstation(workstation) {
        db::Connection server = OwnServer::superuser();
        server.execute("ALTER SYSTEM SET synchronous_standby_names = 'nobody'");
        server.execute("SELECT pg_reload_conf()");
        // A session reads the new setting before its next statement.
        for (int tries = 0;
             tries < 100 &&
             workstation.value("SELECT current_setting('synchronous_standby_names')").text() != "nobody";
             ++tries)
            QThread::msleep(50);
        workstation.beforeStatement = [this](const QString& sql) {
            if (sql != "COMMIT" || m_ender.joinable())
                return;
            // Once the commit waits, its session ends without an answer, and nothing waits any more.
            m_ender = std::thread([] {
                // A psql that fails under load says nothing, which must not pass for a commit that waits; and
                // the setting must go back in any case, or the commit would wait for ever.
                std::system(
                    R"x(psql="psql -h $QORB_TEST_POSTGRES_CERTIFICATES -p $QORB_TEST_POSTGRES_PORT -U postgres )x"
                    R"x(-d postgres -qtA"; for _ in $(seq 400); do )x"
                    R"x(waiting=$($psql -c "SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'SyncRep'" )x"
                    R"x(2>/dev/null); [ "${waiting:-0}" -gt 0 ] 2>/dev/null && break; sleep 0.05; done; )x"
                    R"x(for _ in $(seq 100); do $psql -c "SELECT pg_terminate_backend(pid) FROM pg_stat_activity )x"
                    R"x(WHERE wait_event = 'SyncRep'" -c "ALTER SYSTEM RESET synchronous_standby_names" )x"
                    R"x(-c "SELECT pg_reload_conf()" >/dev/null 2>&1 && break; sleep 0.1; done)x");
            });
        };
    }

    ~LostAnswer() {
        m_workstation.beforeStatement = {};
        if (m_ender.joinable())
            m_ender.join();
    }
    Q_DISABLE_COPY_MOVE(LostAnswer)

private:
    db::Connection& m_workstation;
    std::thread m_ender;
};

} // namespace qorb::test
