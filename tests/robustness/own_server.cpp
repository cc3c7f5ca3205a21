#include "robustness/own_server.h"

#include <QDeadlineTimer>
#include <QThread>

namespace qorb::test {
namespace {

/// Long enough for a machine under a heavy load.
constexpr int arrangingMilliseconds = 60'000;

/// Asks `yes` on a connection of the server's superuser, made in the calling thread as Qt's connections must
/// be, every 10 ms until it says yes or the deadline passes, and says which. A failure of the connection or
/// of a statement, as under a heavy load, only makes it ask again on a new connection.
bool pollUntil(const QDeadlineTimer& deadline, const std::function<bool(db::Connection&)>& yes) {
    while (!deadline.hasExpired()) {
        try {
            db::Connection server = OwnServer::superuser();
            while (!deadline.hasExpired()) {
                if (yes(server))
                    return true;
                QThread::msleep(10);
            }
        } catch (const Failure&) {
            QThread::msleep(10);
        }
    }
    return false;
}

/// Ends the sessions that `whose` picks out of pg_stat_activity and whose commits wait for the standby, and
/// says whether there was one.
bool endedWaitingCommit(db::Connection& server, const QString& whose, const db::Parameters& parameters = {}) {
    return server
        .texts("SELECT CAST(pg_terminate_backend(pid) AS integer) FROM pg_stat_activity WHERE wait_event = "
               "'SyncRep' AND " +
                   whose,
               parameters)
        .contains("1");
}

/// The server's checkpointer may take the new setting after the sessions, and until it has, no commit waits,
/// whatever the sessions say of the setting; on a loaded machine that can outlast a whole save. So a commit
/// of the server's own is tried until one is seen waiting.
bool commitsWait(const QDeadlineTimer& deadline) {
    while (!deadline.hasExpired()) {
        std::atomic<qint64> session = 0;
        std::atomic<bool> over = false;
        std::thread probe([&] {
            try {
                db::Connection own = OwnServer::superuser();
                // A wait that is never seen ends too, and the commit goes through.
                own.execute("SET statement_timeout = '5s'");
                session = own.value("SELECT pg_backend_pid()").whole();
                // Written and committed like any change, and leaves nothing that its session's end must
                // clear: dropping a temporary table would be a commit of its own, waiting for ever.
                own.execute("SELECT pg_logical_emit_message(true, 'probe', '')");
            } catch (const Failure&) {
                // ended while its commit waited, or never made
            }
            over = true;
        });
        bool waited = false;
        pollUntil(deadline, [&](db::Connection& server) {
            waited = session != 0 && endedWaitingCommit(server, "pid = ?", {session.load()});
            return waited || over;
        });
        probe.join();
        if (waited)
            return true;
    }
    return false;
}

} // namespace

LostAnswer::LostAnswer() {
    db::Connection server = OwnServer::superuser();
    server.execute("ALTER SYSTEM SET synchronous_standby_names = 'nobody'");
    server.execute("SELECT pg_reload_conf()");
    m_held = commitsWait(QDeadlineTimer(arrangingMilliseconds));
    if (!m_held) {
        ADD_FAILURE() << "The server never held a commit, so no answer can be lost";
        m_done = true;
    }
    m_ender = std::thread([this] { endTheWaitingCommit(); });
}

LostAnswer::~LostAnswer() {
    m_done = true;
    m_ender.join();
    EXPECT_TRUE(m_reset) << "The server still holds every commit";
    if (m_held) {
        EXPECT_TRUE(m_ended) << "The commit was never seen waiting, so its answer may have arrived";
    }
}

void LostAnswer::endTheWaitingCommit() {
    pollUntil(QDeadlineTimer(arrangingMilliseconds), [this](db::Connection& server) {
        m_ended = endedWaitingCommit(server, "usename = 'sa'");
        return m_ended || m_done;
    });
    // In any case, or the commit would wait for ever, and every one after it.
    m_reset = pollUntil(QDeadlineTimer(arrangingMilliseconds), [](db::Connection& server) {
        server.execute("ALTER SYSTEM RESET synchronous_standby_names");
        server.execute("SELECT pg_reload_conf()");
        return true;
    });
}

} // namespace qorb::test
