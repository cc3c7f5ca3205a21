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

void insertKnownColumns(db::Connection& connection, const db::Table& table, const Rows& rows,
                        const std::function<void(const QString&)>& leaveOut) {
    if (rows.empty())
        return;
    QStringList known;
    for (const QString& column : rows.front().columns()) {
        if (named(table.columns, column))
            known << column;
        else
            leaveOut("a column " + column + " of " + table.name);
    }
    if (known == rows.front().columns())
        connection.insertAll(table.name, rows);
    else
        connection.insertAll(table.name, withOnly(known, rows));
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

        for (const db::Table* table : restored)
            db::Structure(connection).resumeCounter(*table);
        createIndexes(connection);
    });
    return leftOut;
}

} // namespace qorb::dbmanager
