#include "dbmanager/restore.h"

#include "dbmanager/tables.h"
#include "dbmanager/upgrade.h"

#include <set>

namespace qorb::dbmanager {
namespace {

template <class Declared>
const Declared* named(const std::vector<Declared>& all, const QString& name) {
    // As bytes, so that no foreign letter that folds to one of ours can pass for it.
    const auto folded = [](const QString& text) { return text.toUtf8().toLower(); };
    const auto found =
        std::ranges::find_if(all, [&](const Declared& one) { return folded(one.name) == folded(name); });
    return found == all.end() ? nullptr : &*found;
}

const db::Table* declaredTable(const QString& name) {
    const db::Table* lasting = named(lastingTables(), name);
    return lasting ? lasting : named(workTables(), name);
}

Rows withOnly(const QStringList& columns, const Rows& rows) {
    std::vector<std::vector<Value>> kept;
    for (const Row& row : rows) {
        std::vector<Value>& values = kept.emplace_back();
        for (const QString& column : columns)
            values.push_back(row[column]);
    }
    return makeRows(columns, std::move(kept));
}

/// What the column's type takes, as PostgreSQL checks it. SQLite would store a text in a column of numbers.
bool fits(const Value& value, db::Column::Type type) {
    using Type = db::Column::Type;
    const Value::Content& content = value.content();
    if (value.isNull())
        return true; // a column that takes none refuses it by itself
    switch (type) {
    case Type::Counter:
    case Type::Whole:
        return std::holds_alternative<qint64>(content);
    case Type::Number:
        return std::holds_alternative<qint64>(content) || std::holds_alternative<double>(content);
    case Type::Date:
        return std::holds_alternative<QString>(content) && value.date().isValid();
    case Type::Text:
    case Type::Code:
        return true;
    }
    return false;
}

void checkValues(const db::Table& table, const std::vector<const db::Column*>& columns, const Rows& rows) {
    for (const Row& row : rows) {
        for (std::size_t at = 0; at < columns.size(); ++at) {
            const db::Column& column = *columns[at];
            if (!fits(row[static_cast<int>(at)], column.type))
                throw Failure(QString("The backup holds \"%1\" in the column %2 of %3, which cannot hold it")
                                  .arg(row[static_cast<int>(at)].text().left(40), column.name, table.name));
        }
    }
}

void insertKnownColumns(db::Connection& connection, const db::Table& table, const Rows& rows,
                        const std::function<void(const QString&)>& leaveOut) {
    if (rows.empty())
        return;
    QStringList known;
    std::vector<const db::Column*> declared;
    for (const QString& column : rows.front().columns()) {
        if (const db::Column* found = named(table.columns, column)) {
            known << column;
            declared.push_back(found);
        } else {
            leaveOut("a column " + column + " of " + table.name);
        }
    }
    if (known == rows.front().columns()) {
        checkValues(table, declared, rows);
        return connection.insertAll(table.name, rows);
    }
    const Rows kept = withOnly(known, rows);
    checkValues(table, declared, kept);
    connection.insertAll(table.name, kept);
}

} // namespace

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
    connection.transaction([&] {
        // Building an index once is several times quicker than keeping it up row by row.
        for (const Index& index : indexes())
            connection.execute("DROP INDEX " + index.name);

        std::set<const db::Table*> restored;
        db::readBackup(backup, set, [&](const QString& name, const Rows& rows) {
            const db::Table* table = declaredTable(name);
            if (!table)
                return leaveOut("a table " + name);
            if (restored.insert(table).second)
                connection.execute("DELETE FROM " + table->name);
            insertKnownColumns(connection, *table, rows, leaveOut);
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
