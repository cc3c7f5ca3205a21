#include "dbmanager/restore.h"
#include "dbmanager/writer.h"

#include "dbmanager/tables.h"
#include "dbmanager/upgrade.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>
#include <unordered_set>

namespace qorb::dbmanager {
namespace {

/// As bytes, so that no foreign letter that folds to one of ours can pass for it.
QByteArray folded(const QString& name) {
    return name.toUtf8().toLower();
}

template <class Declared>
const Declared* named(const std::vector<Declared>& all, const QString& name) {
    const auto found =
        std::ranges::find_if(all, [&](const Declared& one) { return folded(one.name) == folded(name); });
    return found == all.end() ? nullptr : &*found;
}

bool isWorkTable(const db::Table* table) {
    return std::ranges::any_of(workTables(), [&](const db::Table& work) { return &work == table; });
}

const db::Table* declaredTable(const QString& name) {
    const db::Table* lasting = named(lastingTables(), name);
    return lasting ? lasting : named(workTables(), name);
}

/// What a number box takes: fifteen whole digits.
constexpr double numberLimit = 1e15;

/// The ledger's amounts are summed in whole ten-thousandths; what it takes is what an amount box takes.
bool isLedgerAmount(const db::Table& table, const db::Column& column) {
    return table.name == "tblPartyBalance" && column.type == db::Column::Type::Number;
}

bool isIsoDate(const QString& text) {
    static const QRegularExpression form(R"(\A\d{4}-\d{2}-\d{2}\z)");
    return form.match(text).hasMatch() && QDate::fromString(text, Qt::ISODate).isValid();
}

/// Whether the program could have written the value into the column. Either engine would store much that it
/// never writes, each in its own way, and a report or a year end would then fail on it, or on one engine
/// only.
bool fits(const Value& value, const db::Table& table, const db::Column& column) {
    using Type = db::Column::Type;
    const Value::Content& content = value.content();
    const auto* whole = std::get_if<qint64>(&content);
    const auto* number = std::get_if<double>(&content);
    if (value.isNull()) // SQLite would give a counter a number of its own, PostgreSQL would refuse it
        return table.allowsNull && column.type != Type::Counter;
    switch (column.type) {
    case Type::Counter:
        return whole && *whole >= 1 && *whole < numberLimit;
    case Type::Whole:
        return whole && std::abs(*whole) < numberLimit;
    case Type::Number: {
        if (!whole && !number)
            return false;
        const double plain = whole ? static_cast<double>(*whole) : *number;
        if (isLedgerAmount(table, column)) {
            const std::optional<Amount> amount = Amount::storable(plain);
            return amount && amount->isStorable();
        }
        return std::abs(plain) < numberLimit; // also false for NaN
    }
    case Type::Date:
        return std::holds_alternative<QString>(content) && isIsoDate(value.text());
    case Type::Text:
    case Type::Code:
        return true;
    }
    return false;
}

/// The numbers that a table's counter has given, each once: SQLite would refuse a second row of one where
/// PostgreSQL takes it. Most lie close together, and take a bit each.
class GivenNumbers {
public:
    /// False when the number was given before.
    bool add(qint64 number) {
        if (number >= closeOnes)
            return m_far.insert(number).second;
        const auto at = static_cast<std::size_t>(number);
        if (at >= m_close.size())
            m_close.resize(std::max(at + 1, m_close.size() * 2));
        if (m_close[at])
            return false;
        m_close[at] = true;
        return true;
    }

private:
    static constexpr qint64 closeOnes = qint64{1} << 26;
    std::vector<bool> m_close;
    std::unordered_set<qint64> m_far;
};

using Counters = std::map<const db::Table*, GivenNumbers>;

void checkValues(const db::Table& table, const std::vector<const db::Column*>& columns, const Rows& rows,
                 Counters& counters) {
    const auto refuse = [&](const Value& value, const db::Column& column, const QString& how) {
        throw Failure(QString("The backup holds %1%2 in the column %3 of %4, which cannot hold it")
                          .arg(value.isNull() ? "no value" : '"' + escaped(value.text().left(40)) + '"', how,
                               column.name, table.name));
    };
    for (const Row& row : rows) {
        for (std::size_t at = 0; at < columns.size(); ++at) {
            const Value& value = row[static_cast<int>(at)];
            const db::Column& column = *columns[at];
            if (!fits(value, table, column))
                refuse(value, column, {});
            if (column.type == db::Column::Type::Counter && !counters[&table].add(value.whole()))
                refuse(value, column, " twice");
        }
    }
}

void insertKnownColumns(db::Connection& connection, const db::Table& table, const Rows& rows,
                        const std::function<void(const QString&)>& leaveOut, Counters& counters) {
    if (rows.empty())
        return;
    const QStringList& columns = rows.front().columns();
    std::set<QByteArray> seen;
    QStringList known;
    std::vector<int> kept;
    std::vector<const db::Column*> declared;
    for (int at = 0; at < columns.size(); ++at) {
        // A database has no two columns of one name, and a row that gave one two values would lose one.
        if (!seen.insert(folded(columns[at])).second)
            throw Failure(QString("The backup names the column %1 of %2 twice, so it cannot be restored")
                              .arg(escaped(columns[at]), table.name));
        if (const db::Column* found = named(table.columns, columns[at])) {
            known << found->name;
            kept.push_back(at);
            declared.push_back(found);
        } else {
            leaveOut("a column " + escaped(columns[at]) + " of " + table.name);
        }
    }
    if (known.isEmpty())
        return leaveOut("the rows of " + table.name + ", which hold no column that this version knows");

    std::vector<std::vector<Value>> values;
    values.reserve(rows.size());
    for (const Row& row : rows) {
        std::vector<Value>& keptValues = values.emplace_back();
        keptValues.reserve(kept.size());
        for (const int at : kept)
            keptValues.push_back(row[at]);
    }
    const Rows keptRows = makeRows(known, std::move(values));
    checkValues(table, declared, keptRows, counters);
    connection.insertAll(table.name, keptRows);
}

} // namespace

QString escaped(const QString& text) {
    QString shown;
    for (const QChar character : text) {
        if (character.category() == QChar::Other_Control || character == '\\')
            shown += QString("\\x%1").arg(character.unicode(), 2, 16, QChar('0'));
        else
            shown += character;
    }
    return shown;
}

QStringList restoreRows(db::Connection& connection, db::BackupFile& backup, int set, Unknown unknown) {
    QStringList leftOut;
    const auto leaveOut = [&](const QString& what) {
        if (unknown == Unknown::Refused)
            throw Failure("The backup holds " + what +
                          ", which this version of the database manager does not know. "
                          "Add --known-only to restore the rest");
        if (!leftOut.contains(what))
            leftOut << what;
    };
    Writer::transaction(connection, [&] {
        // Building an index once is several times quicker than keeping it up row by row.
        for (const Index& index : indexes())
            connection.execute("DROP INDEX " + index.name);

        std::set<const db::Table*> restored;
        Counters counters;
        db::readBackup(backup, set, [&](const QString& name, const Rows& rows) {
            const db::Table* table = declaredTable(name);
            if (!table)
                return leaveOut("a table " + escaped(name));
            // Their rows are a run's scratch, which the next run empties, and hold none of the books.
            if (isWorkTable(table))
                return;
            if (restored.insert(table).second)
                connection.execute("DELETE FROM " + table->name);
            insertKnownColumns(connection, *table, rows, leaveOut, counters);
        });

        // Without a table of the books it is no backup of them, and would give an empty year.
        for (const db::Table& table : lastingTables()) {
            if (!restored.contains(&table))
                throw Failure("The backup set has no table " + table.name +
                              ", so it holds no books to restore");
        }
        for (const db::Table* table : restored)
            db::Structure(connection).resumeCounter(*table);
        createIndexes(connection);
    });
    return leftOut;
}

} // namespace qorb::dbmanager
