#pragma once

#include "platform/database/dialect.h"
#include "platform/database/error.h"
#include "platform/values/value.h"

#include <QMap>

#include <functional>
#include <optional>
#include <span>

class QSqlQuery;

namespace qorb {
class Gate;
class TestWriter;
namespace dbmanager {
class Writer;
}
} // namespace qorb

namespace qorb::db {

/// Opens writing transactions. The main program's windows write only through its gate, which checks in each
/// transaction what every write needs; the database manager writes its tables itself, and the tests seed
/// their books. Nobody else holds a key, so a write past the gate does not build.
class WriteKey {
    WriteKey() = default;
    friend class ::qorb::Gate;
    friend class ::qorb::dbmanager::Writer;
    friend class ::qorb::TestWriter;
};

/// The values of a statement's "?" marks, in order.
using Parameters = std::vector<Value>;
/// Columns with the values to write into them.
using Record = std::vector<std::pair<QString, Value>>;

/// Where a database is and how to log in to it. See Server.
struct Address {
    Engine engine = Engine::Sqlite;
    /// The file for SQLite, the database's name for PostgreSQL.
    QString database;
    QString host;
    int port = 0;
    QString login;
    QString password;
    /// When set, only TLS will do, with a certificate that these authorities vouch for.
    QString rootCertificate;
};

/// One connection to one database. Whatever fails throws an Error.
class Connection {
public:
    explicit Connection(Address address);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    const Address& address() const { return m_address; }
    const Dialect& dialect() const { return Dialect::of(m_address.engine); }

    Rows rows(const QString& sql, const Parameters& parameters = {});
    std::optional<Row> firstRow(const QString& sql, const Parameters& parameters = {});
    /// The first column of the first row; NULL when there is no row.
    Value value(const QString& sql, const Parameters& parameters = {});
    /// The first column of every row.
    QStringList texts(const QString& sql, const Parameters& parameters = {});
    bool exists(const QString& sql, const Parameters& parameters = {});
    /// For results too large to hold. `visit` must not use this connection.
    void forEachRow(const QString& sql, const Parameters& parameters, const std::function<void(Row)>& visit);

    /// Returns the number of rows changed.
    qint64 execute(const QString& sql, const Parameters& parameters = {});
    void insert(const QString& table, const Record& record);
    void insertAll(const QString& table, std::span<const Row> rows);
    qint64 update(const QString& table, const Record& record, const QString& condition = {},
                  const Parameters& parameters = {});

    /// Does `work` as all or nothing, and returns its result. It is undone when it throws or returns a
    /// refused Outcome. Transactions run one at a time across all workstations, so what `work` reads stays
    /// true until it ends. One transaction may be opened inside another.
    template <class Work>
    auto transaction(const WriteKey& /*key*/, Work&& work) {
        return within(Scope(*this, dialect().beginWriting, Scope::Writing), work);
    }

    /// Does `work`, which only reads, on one moment of the database while others go on writing.
    template <class Work>
    auto snapshot(Work&& work) {
        return within(Scope(*this, {dialect().beginReading}, Scope::Reading), work);
    }

    bool inTransaction() const { return m_depth > 0; }

    /// Runs `then` once the open writing transaction has committed, in the order given; never when it is
    /// undone. Of a commit whose answer was lost, it runs when committed() finds that it went through.
    void whenCommitted(std::function<void()> then);

    /// From now on a statement that writes outside a writing transaction is the programmer's error, which
    /// throws before anything is sent: every write of the main program goes through its gate.
    void requireTransactions() { m_transactionsRequired = true; }

    /// Of a commit whose answer was lost (Error::lostCommit()): whether it went through after all. Throws
    /// while the database is out of reach, and repeats the commit's doubt, as a failure that is no outage,
    /// when the server cannot tell.
    bool committed(qint64 transaction);

    /// From now on the table's plain name means an empty copy that only this connection sees. The copy's
    /// rows outlive a lost connection.
    void makePrivate(const QString& table);
    /// The name under which the table that all workstations share is reached despite a private copy.
    QString shared(const QString& table) const { return dialect().sharedSchema + '.' + table; }

    /// Called before each statement; a Failure thrown from it counts as the statement's.
    std::function<void(const QString& sql)> beforeStatement;
    /// For the tests: called once a commit has been carried out. When it returns true the session ends
    /// there, and the commit's answer counts as lost, as when the link breaks before the answer arrives.
    std::function<bool()> loseAnswerAfterCommit;

private:
    class Scope {
    public:
        enum Kind { Reading, Writing };
        Scope(Connection& connection, const QStringList& begin, Kind kind);
        ~Scope();
        Q_DISABLE_COPY_MOVE(Scope)
        void commit();

    private:
        Connection& m_connection;
        const Kind m_kind;
        bool m_committed = false;
        /// What was to run on committing before this scope began, and stays when it is undone.
        std::size_t m_earlierWhenCommitted = 0;
    };

    template <class Work>
    static auto within(Scope&& scope, Work& work) {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            scope.commit();
        } else {
            auto result = work();
            if constexpr (requires { result.refused(); }) {
                if (result.refused())
                    return result;
            }
            commitKeeping(scope, result);
            return result;
        }
    }
    /// When the answer to the commit is lost, the failure carries the work's result.
    template <class Result>
    static void commitKeeping(Scope& scope, const Result& result) {
        try {
            scope.commit();
        } catch (Error& error) {
            if constexpr (std::is_copy_constructible_v<Result>) {
                if (error.lostCommit() != 0)
                    error.setLostResult(result);
            }
            throw;
        }
    }

    void open();
    void reopen();
    /// Returns what `send` returns, and sends it once more when it found that the connection had died while
    /// nothing was open on it. Only for what cannot have changed anything when it failed.
    template <class Send>
    auto resentOnce(const Send& send);
    /// How the rows of a statement come from the server.
    enum class Fetch {
        /// As they are read, so that a long result never stands whole in memory.
        RowByRow,
        /// At once, for a result that is kept whole anyway.
        Whole,
    };
    QSqlQuery newQuery(Fetch fetch = Fetch::RowByRow);
    QSqlQuery run(const QString& sql, const Parameters& parameters, Fetch fetch = Fetch::RowByRow);
    void runPrepared(QSqlQuery& query, const Parameters& parameters);
    [[noreturn]] void fail(const QSqlQuery& query);
    void runQuietly(const QString& sql);
    void createPrivateCopy(const QString& table);
    void noteWriting(const QString& sql);
    void checkMayWrite(const QString& sql) const;
    void rememberPrivateRows();
    /// Whether the transaction committed; nothing while the server cannot tell.
    std::optional<bool> statusOf(qint64 transaction);

    Address m_address;
    QString m_name;
    int m_depth = 0;
    /// The number of the open writing transaction, where the server gives one, and when the server started.
    qint64 m_transaction = 0;
    QString m_serverStart;
    /// Of each commit whose answer was lost, when the server that was sent it had started.
    QMap<qint64, QString> m_serverStartOf;
    /// The last commit whose answer was lost, and the private rows as it would have left them.
    qint64 m_lostCommit = 0;
    QMap<QString, Rows> m_privateRowsIfCommitted;
    /// The open transaction has been undone by a failure and only waits for its scopes to end.
    bool m_undone = false;
    bool m_transactionsRequired = false;
    /// How many of the open scopes are writing transactions.
    int m_writingScopes = 0;
    /// What runs once the open transaction has committed, and of each commit whose answer was lost.
    std::vector<std::function<void()>> m_whenCommitted;
    QMap<qint64, std::vector<std::function<void()>>> m_whenCommittedOf;
    bool m_lost = false;
    bool m_reopening = false;
    QMap<QString, Rows> m_privateRows;
    bool m_privateRowsChanged = false;
};

} // namespace qorb::db
