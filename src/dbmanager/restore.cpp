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

Failure unknown(const QString& what) {
    return Failure("The backup holds " + what + ", which this version of the database manager does not know");
}

const db::Table& declaredTable(const QString& name) {
    for (const auto* tables : {&lastingTables(), &workTables()}) {
        if (const db::Table* table = named(*tables, name))
            return *table;
    }
    throw unknown("a table " + name);
}

void checkColumns(const db::Table& table, const QStringList& columns) {
    for (const QString& column : columns) {
        if (!named(table.columns, column))
            throw unknown("a column " + column + " of " + table.name);
    }
}

} // namespace

void restoreRows(db::Connection& connection, db::BackupFile& backup, int set) {
    connection.transaction([&] {
        // Building an index once is several times quicker than keeping it up row by row.
        for (const Index& index : indexes())
            connection.execute("DROP INDEX " + index.name);

        std::set<const db::Table*> restored;
        db::readBackup(backup, set, [&](const QString& name, const Rows& rows) {
            const db::Table& table = declaredTable(name);
            if (restored.insert(&table).second)
                connection.execute("DELETE FROM " + table.name);
            if (rows.empty())
                return;
            checkColumns(table, rows.front().columns());
            connection.insertAll(table.name, rows);
        });

        for (const db::Table* table : restored)
            db::Structure(connection).resumeCounter(*table);
        createIndexes(connection);
    });
}

} // namespace qorb::dbmanager
