#include "platform/database/connection.h"

#include "platform/database/private_files.h"

#include "platform/database/structure.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <cmath>

namespace qorb::db {
namespace {

QSqlDatabase handle(const QString& name) {
    return QSqlDatabase::database(name, /*open=*/false);
}

QString causeOf(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    // Further lines may quote the refused row, with whatever it held.
    return text.section('\n', 0, 0).simplified();
}

/// SQLite finds that a file is damaged only when it first reads it.
Error refusedConnection(const QSqlError& error, Engine engine) {
    const QString code = error.nativeErrorCode();
    const bool damaged = engine == Engine::Sqlite && (code == "26" || code == "11"); // NOTADB, CORRUPT
    return Error(damaged ? Error::Kind::Damaged : Error::Kind::CannotConnect, causeOf(error));
}

/// As QDate::toString(Qt::ISODate) writes it, which goes through printf: a long report reads a hundred
/// thousand dates.
QString isoText(QDate date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999)
        return date.toString(Qt::ISODate);
    const auto digit = [](int number) { return QChar(u'0' + number % 10); };
    const QChar letters[] = {digit(year / 1000),
                             digit(year / 100),
                             digit(year / 10),
                             digit(year),
                             u'-',
                             digit(month / 10),
                             digit(month),
                             u'-',
                             digit(day / 10),
                             digit(day)};
    return QString(letters, std::size(letters));
}

/// Refuses what one engine would store wrongly and the other not at all.
QVariant bindable(const Value& value, const QString& column = {}) {
    const auto refuse = [&](const QString& reason) {
        return Error(Error::Kind::BadValue, (column.isEmpty() ? "A value" : inWords(column)) + reason,
                     column);
    };
    const Value::Content& content = value.content();
    if (const auto* text = std::get_if<QString>(&content)) {
        if (text->contains(QChar::Null))
            throw refuse(" holds a character that cannot be stored");
        return text->isNull() ? QString("") : *text; // Qt would send a null QString as NULL
    }
    if (const auto* date = std::get_if<QDate>(&content)) {
        if (!date->isValid() || date->year() < 1 || date->year() > 9999)
            throw refuse(" is not a date");
        return isoText(*date);
    }
    if (const auto* amount = std::get_if<Amount>(&content)) {
        if (!amount->isStorable())
            throw refuse(" is too large");
        return amount->toDouble();
    }
    if (const auto* number = std::get_if<double>(&content)) {
        if (!std::isfinite(*number))
            throw refuse(" is too large");
        return *number;
    }
    return value.isNull() ? QVariant() : QVariant(value.whole());
}

Value fetched(const QVariant& variant) {
    if (variant.isNull())
        return {};
    switch (variant.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return variant.toLongLong();
    case QMetaType::Double:
        return variant.toDouble();
    case QMetaType::QDate:
        return isoText(variant.toDate()); // as text, as SQLite gives it
    default:
        return variant.toString();
    }
}

bool isSameText(const Value& left, const Value& right) {
    const auto* leftText = std::get_if<QString>(&left.content());
    const auto* rightText = std::get_if<QString>(&right.content());
    return leftText && rightText && *leftText == *rightText;
}

QString marks(qsizetype count) {
    return '(' + QStringList(count, "?").join(", ") + ')';
}

/// The record's values, refused by the name of their column when they cannot be stored.
Parameters valuesOf(const Record& record) {
    Parameters values;
    for (const auto& [column, value] : record) {
        bindable(value, column);
        values.push_back(value);
    }
    return values;
}

QStringList columnsOf(const Record& record) {
    QStringList columns;
    for (const auto& field : record)
        columns << field.first;
    return columns;
}

QString postgresOptions(const Address& address) {
    // A dead link is noticed within about ten seconds, whether an answer is awaited or a statement is sent.
    QString options =
        "connect_timeout=5;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;tcp_user_timeout=10000";
    if (!address.rootCertificate.isEmpty()) {
        const QString path = QString(address.rootCertificate).replace('\\', R"(\\)").replace('\'', R"(\')");
        options += QString(";gssencmode=disable;sslmode=verify-full;sslrootcert='%1'").arg(path);
    }
    return options;
}

/// Said in the program's words: the driver's text names addresses and ports, and tells a clerk nothing.
const QString lostConnection = "The connection to the database was lost";

Error lost() {
    return {Error::Kind::ConnectionLost, lostConnection + ", please try again"};
}

/// The server answered, and said no: a changed password, pg_hba.conf, a database that is gone. Trying again
/// will not help, so the cause is named, as the start-up window names it. A server that is starting or
/// stopping is only away.
Error refusedAgain(const Error& refusal) {
    const QString cause = refusal.message();
    if (!cause.contains("FATAL:") || cause.contains("the database system is"))
        return lost();
    return {Error::Kind::ConnectionLost, lostConnection + ", please try again\n" + cause};
}

/// A session that waits inside a transaction holds up every other workstation's saving, so the server ends
/// it. Transactions never wait for the user; QORB_TRANSACTION_IDLE_SECONDS sets another limit.
QString idleTransactionLimit() {
    bool set = false;
    const int seconds = qEnvironmentVariableIntValue("QORB_TRANSACTION_IDLE_SECONDS", &set);
    return QString("SET idle_in_transaction_session_timeout = '%1s'").arg(set && seconds > 0 ? seconds : 20);
}

/// Of a commit, only the answer may have been lost. Saving again blindly would enter the document twice.
Error unanswered() {
    return {Error::Kind::ConnectionLost,
            lostConnection +
                "\nThe work may or may not have been saved, please look before you save it again"};
}

} // namespace

Connection::Connection(Address address) : m_address(std::move(address)) {
    static std::atomic<int> connections;
    m_name = "qorb" + QString::number(++connections);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(dialect().driver, m_name);
        database.setDatabaseName(m_address.database);
        if (m_address.engine == Engine::Postgres) {
            database.setHostName(m_address.host);
            database.setPort(m_address.port);
            database.setConnectOptions(postgresOptions(m_address));
        }
    }
    try {
        open();
    } catch (...) {
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

Connection::~Connection() {
    QSqlDatabase::removeDatabase(m_name);
}

void Connection::open() {
    if (m_address.engine == Engine::Sqlite) {
        // SQLite would make an empty file of a mistyped name.
        if (!QFileInfo(m_address.database).isFile())
            throw Error(Error::Kind::CannotConnect, "There is no database file " + m_address.database);
        checkIsOwnDatabase(m_address.database);
        // The books are for the eyes of the account that keeps them, as their backups are. SQLite gives the
        // journal files that it makes the rights of the database file.
        keepDatabaseToOwner(m_address.database);
    }

    QSqlDatabase database = handle(m_name);
    database.close();
    if (!database.open(m_address.login, m_address.password))
        throw refusedConnection(database.lastError(), m_address.engine);
    QStringList settings = dialect().afterConnecting;
    if (m_address.engine == Engine::Postgres)
        settings << idleTransactionLimit();
    for (const QString& sql : settings) {
        QSqlQuery query(database);
        if (!query.exec(sql))
            throw refusedConnection(query.lastError(), m_address.engine);
    }
}

void Connection::reopen() {
    try {
        open();
    } catch (const Error& error) {
        throw refusedAgain(error); // the next statement tries again
    }
    m_lost = false;
    const QScopedValueRollback reopening(m_reopening, true);
    QMap<QString, Rows> remembered = m_privateRows;
    try {
        // The private rows follow the lost commit: what it had posted must not be staged again.
        if (m_lostCommit != 0 && statusOf(std::exchange(m_lostCommit, 0)) == true)
            remembered = std::exchange(m_privateRowsIfCommitted, {});
        for (auto table = remembered.begin(); table != remembered.end(); ++table) {
            createPrivateCopy(table.key());
            insertAll(table.key(), table.value());
        }
    } catch (...) {
        // Without its private copies this connection would write into the shared tables.
        m_privateRows = remembered;
        m_lost = true;
        throw;
    }
}

template <class Send>
auto Connection::resentOnce(const Send& send) {
    // A server that was restarted meanwhile is found out only by the first statement sent to it.
    const bool wasLive = !m_lost && !m_reopening && !inTransaction();
    try {
        return send();
    } catch (const Error& error) {
        if (!wasLive || error.kind() != Error::Kind::ConnectionLost)
            throw;
    }
    return send();
}

QSqlQuery Connection::newQuery(Fetch fetch) {
    if (m_undone)
        throw Error(Error::Kind::Statement, "The work was undone after an earlier failure");
    if (m_lost)
        reopen();
    QSqlQuery query(handle(m_name));
    // PostgreSQL sends each row of a forward-only query as a reply of its own, which costs a list of a
    // hundred thousand texts a third of its time. SQLite reads row by row either way, and would only copy
    // them all into a cache of its own.
    query.setForwardOnly(fetch == Fetch::RowByRow || m_address.engine != Engine::Postgres);
    return query;
}

QSqlQuery Connection::run(const QString& sql, const Parameters& parameters, Fetch fetch) {
    QSqlQuery query = newQuery(fetch);
    if (beforeStatement)
        beforeStatement(sql);
    // PostgreSQL prepares only statements on rows, and those without values have no need of it.
    if (!(parameters.empty() ? query.exec(sql) : query.prepare(sql)))
        fail(query);
    if (!parameters.empty())
        runPrepared(query, parameters);
    return query;
}

void Connection::runPrepared(QSqlQuery& query, const Parameters& parameters) {
    for (int index = 0; index < std::ssize(parameters); ++index)
        query.bindValue(index, bindable(parameters[index]));
    if (!query.exec())
        fail(query);
}

void Connection::fail(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    const QString code = error.nativeErrorCode();
    const QString cause = causeOf(error);
    const bool postgres = m_address.engine == Engine::Postgres;
    m_lost = postgres && (!handle(m_name).isOpen() || code.startsWith("08") || code.startsWith("57P"));

    // PostgreSQL gives a transaction up at its first failure; SQLite is made to do the same.
    if (inTransaction()) {
        runQuietly("ROLLBACK");
        m_undone = true;
    }

    if (m_lost)
        throw lost();
    if (const std::optional<WidthCheck> check = widthCheckNamedIn(cause)) {
        throw Error(Error::Kind::BadValue,
                    QString("%1 is too long, it can hold at most %2 characters")
                        .arg(inWords(check->column))
                        .arg(check->width),
                    check->column);
    }
    if (code == (postgres ? "55P03" : "5"))
        throw Error(Error::Kind::Busy, "The database is busy with another workstation, please try again");
    throw Error(Error::Kind::Statement, "The database could not do this: " + cause);
}

void Connection::runQuietly(const QString& sql) {
    if (!m_lost)
        QSqlQuery(handle(m_name)).exec(sql);
}

void Connection::forEachRow(const QString& sql, const Parameters& parameters,
                            const std::function<void(Row)>& visit) {
    QSqlQuery query = resentOnce([&] { return run(sql, parameters); });
    const QSqlRecord record = query.record();
    const auto columns = std::make_shared<QStringList>();
    for (int index = 0; index < record.count(); ++index)
        columns->append(record.fieldName(index));

    std::vector<Value> values(columns->size());
    while (query.next()) {
        for (int index = 0; index < columns->size(); ++index) {
            // A text that repeats the one above shares its memory: half of what a long ledger would take.
            if (Value value = fetched(query.value(index)); !isSameText(value, values[index]))
                values[index] = std::move(value);
        }
        visit(Row(columns, values));
    }
    if (query.lastError().isValid())
        fail(query);
}

Rows Connection::rows(const QString& sql, const Parameters& parameters) {
    Rows result;
    forEachRow(sql, parameters, [&](Row row) { result.push_back(std::move(row)); });
    return result;
}

std::optional<Row> Connection::firstRow(const QString& sql, const Parameters& parameters) {
    const Rows result = rows("SELECT * FROM (" + sql + ") AS found LIMIT 1", parameters);
    return result.empty() ? std::nullopt : std::optional(result.front());
}

Value Connection::value(const QString& sql, const Parameters& parameters) {
    const std::optional<Row> row = firstRow(sql, parameters);
    return row ? (*row)[0] : Value();
}

QStringList Connection::texts(const QString& sql, const Parameters& parameters) {
    QSqlQuery query = resentOnce([&] { return run(sql, parameters, Fetch::Whole); });
    QStringList result;
    result.reserve(std::max(query.size(), 0));
    while (query.next()) {
        // A text needs no round trip through Value, which takes an eighth of the time spent on each row.
        const QVariant value = query.value(0);
        result << (value.typeId() == QMetaType::QString ? value.toString() : fetched(value).text());
    }
    if (query.lastError().isValid())
        fail(query);
    return result;
}

bool Connection::committed(qint64 transaction) {
    const std::optional<bool> known = statusOf(transaction);
    if (!known) // the user has to look, as the message said; asking again would not help
        throw Error(Error::Kind::Statement, unanswered().message());
    for (const std::function<void()>& then : m_whenCommittedOf.take(transaction)) {
        if (*known)
            then();
    }
    return *known;
}

void Connection::whenCommitted(std::function<void()> then) {
    Q_ASSERT(inTransaction());
    m_whenCommitted.push_back(std::move(then));
}

std::optional<bool> Connection::statusOf(qint64 transaction) {
    if (dialect().transactionStatus.isEmpty() || transaction == 0)
        return std::nullopt;
    const QString status =
        value(dialect().transactionStatus, {transaction, m_serverStartOf.value(transaction)}).text();
    if (status == "committed" || status == "aborted")
        return status == "committed";
    return std::nullopt;
}

bool Connection::exists(const QString& sql, const Parameters& parameters) {
    return firstRow(sql, parameters).has_value();
}

qint64 Connection::execute(const QString& sql, const Parameters& parameters) {
    checkMayWrite(sql);
    const qint64 changed = run(sql, parameters).numRowsAffected();
    noteWriting(sql);
    return changed;
}

void Connection::insert(const QString& table, const Record& record) {
    execute(QString("INSERT INTO %1 (%2) VALUES %3")
                .arg(table, columnsOf(record).join(", "), marks(std::ssize(record))),
            valuesOf(record));
}

void Connection::insertAll(const QString& table, std::span<const Row> rows) {
    checkMayWrite("INSERT INTO " + table);
    // Many rows to a statement spare the round trips to a server.
    const std::size_t rowsInStatement = m_address.engine == Engine::Postgres ? 50 : 1;
    std::optional<QSqlQuery> query;
    while (!rows.empty()) {
        const std::span<const Row> batch = rows.first(std::min(rowsInStatement, rows.size()));
        rows = rows.subspan(batch.size());
        if (!query || batch.size() != rowsInStatement) {
            const QStringList& columns = batch.front().columns();
            const QString sql = QString("INSERT INTO %1 (%2) VALUES %3")
                                    .arg(table, columns.join(", "),
                                         QStringList(std::ssize(batch), marks(columns.size())).join(", "));
            query = newQuery();
            if (beforeStatement)
                beforeStatement(sql);
            if (!query->prepare(sql))
                fail(*query);
        }
        Parameters values;
        for (const Row& row : batch)
            values.insert(values.end(), row.values().begin(), row.values().end());
        runPrepared(*query, values);
    }
    noteWriting(table);
}

qint64 Connection::update(const QString& table, const Record& record, const QString& condition,
                          const Parameters& parameters) {
    Parameters values = valuesOf(record);
    values.insert(values.end(), parameters.begin(), parameters.end());
    return execute("UPDATE " + table + " SET " + columnsOf(record).join(" = ?, ") + " = ?" +
                       (condition.isEmpty() ? "" : " WHERE " + condition),
                   values);
}

void Connection::makePrivate(const QString& table) {
    createPrivateCopy(table);
    m_privateRows.insert(table, {});
}

void Connection::createPrivateCopy(const QString& table) {
    const QString definition = value(dialect().privateCopyDefinition, {table}).text();
    if (definition.isEmpty())
        throw Error(Error::Kind::Statement, "The database has no table " + table);
    run(definition, {});
}

void Connection::checkMayWrite(const QString& sql) const {
    if (!m_transactionsRequired || m_writingScopes > 0 || m_reopening)
        return;
    const QString verb = sql.trimmed().section(' ', 0, 0).toUpper();
    if (verb == "INSERT" || verb == "UPDATE" || verb == "DELETE")
        throw std::logic_error("A statement writes outside a writing transaction: " +
                               sql.left(80).toStdString());
}

void Connection::noteWriting(const QString& sql) {
    if (m_address.engine == Engine::Sqlite) // no connection to lose
        return;
    for (auto table = m_privateRows.keyBegin(); table != m_privateRows.keyEnd(); ++table)
        m_privateRowsChanged |= sql.contains(*table, Qt::CaseInsensitive);
    if (!inTransaction())
        rememberPrivateRows();
}

void Connection::rememberPrivateRows() {
    if (!m_privateRowsChanged)
        return;
    for (const QString& table : m_privateRows.keys())
        m_privateRows[table] = rows("SELECT * FROM " + table);
    m_privateRowsChanged = false;
}

Connection::Scope::Scope(Connection& connection, const QStringList& begin, Kind kind)
    : m_connection(connection), m_kind(kind) {
    try {
        if (connection.inTransaction()) {
            connection.run("SAVEPOINT inner_work", {});
        } else {
            connection.m_transaction = 0;
            connection.resentOnce([&] {
                for (const QString& sql : begin) {
                    QSqlQuery query = connection.run(sql, {});
                    // The number of the transaction, to ask after it when the answer to its commit is lost.
                    if (query.next() && query.record().count() > 2) {
                        connection.m_transaction = query.value(1).toLongLong();
                        connection.m_serverStart = query.value(2).toString();
                    }
                }
            });
        }
    } catch (...) {
        if (!connection.inTransaction())
            connection.runQuietly("ROLLBACK");
        throw;
    }
    ++connection.m_depth;
    if (kind == Writing)
        ++connection.m_writingScopes;
    m_earlierWhenCommitted = connection.m_whenCommitted.size();
}

void Connection::Scope::commit() {
    if (m_connection.m_depth > 1) {
        m_connection.run("RELEASE inner_work", {});
    } else {
        // Read before the commit: once that is through, nothing may be reported as failed.
        const QMap<QString, Rows> before = m_connection.m_privateRows;
        bool sent = false;
        try {
            m_connection.rememberPrivateRows();
            sent = true;
            m_connection.run("COMMIT", {});
            if (m_kind == Writing && m_connection.loseAnswerAfterCommit &&
                m_connection.loseAnswerAfterCommit()) {
                handle(m_connection.m_name).close();
                m_connection.m_lost = true;
                throw lost();
            }
        } catch (...) {
            QMap<QString, Rows> after = std::exchange(m_connection.m_privateRows, before);
            // What only read has nothing to doubt: the reading is simply lost.
            if (sent && m_connection.m_lost && m_kind == Writing) {
                Error doubt = unanswered();
                doubt.setLostCommit(m_connection.m_transaction);
                m_connection.m_lostCommit = m_connection.m_transaction;
                m_connection.m_serverStartOf[m_connection.m_transaction] = m_connection.m_serverStart;
                m_connection.m_privateRowsIfCommitted = std::move(after);
                m_connection.m_whenCommittedOf[m_connection.m_transaction] =
                    std::exchange(m_connection.m_whenCommitted, {});
                throw doubt;
            }
            throw;
        }
    }
    m_committed = true;
    if (m_connection.m_depth == 1) {
        for (const std::function<void()>& then : std::exchange(m_connection.m_whenCommitted, {}))
            then();
    }
}

Connection::Scope::~Scope() {
    if (!m_committed)
        m_connection.m_whenCommitted.resize(m_earlierWhenCommitted);
    const bool outermost = --m_connection.m_depth == 0;
    if (m_kind == Writing)
        --m_connection.m_writingScopes;
    if (!m_committed && !m_connection.m_undone) {
        m_connection.runQuietly(outermost ? "ROLLBACK" : "ROLLBACK TO inner_work");
        if (!outermost)
            m_connection.runQuietly("RELEASE inner_work");
    }
    if (outermost)
        m_connection.m_undone = false;
}

} // namespace qorb::db
