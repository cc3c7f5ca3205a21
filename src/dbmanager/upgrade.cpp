#include "dbmanager/upgrade.h"
#include "dbmanager/writer.h"

#include "dbmanager/mends.h"
#include "dbmanager/seeds.h"
#include "dbmanager/tables.h"
#include "dbmanager/views.h"

namespace qorb::dbmanager {
namespace {

/// Views go first and readers before their sources, because PostgreSQL changes nothing that a view reads.
/// Returns the statements that make them again.
QStringList dropViews(db::Connection& connection) {
    db::Structure structure(connection);
    const Views views = allViews(connection.dialect());
    QStringList definitions;
    for (const View& view : views) {
        const QString stored = view.keepsStoredDefinition ? structure.viewDefinition(view.name) : QString();
        definitions << (stored.isEmpty() ? "CREATE VIEW " + view.name + " AS " + view.select : stored);
    }
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        connection.execute("DROP VIEW IF EXISTS " + view->name);
    return definitions;
}

void widen(db::Connection& connection, const db::Table& table, const db::Column& column) {
    for (const Index& index : indexes()) {
        if (index.table == table.name)
            connection.execute("DROP INDEX IF EXISTS " + index.name);
    }
    db::Structure(connection).widenColumn(table, column);
}

/// Every index named so is this program's. An older version's may have other columns, or be of no use now,
/// and what is declared is made anew; the indexes that somebody else has added are theirs to keep.
void dropOwnIndexes(db::Connection& connection) {
    for (const QString& index : db::Structure(connection).indexes()) {
        if (index.startsWith("ix", Qt::CaseInsensitive))
            connection.execute("DROP INDEX IF EXISTS " + index);
    }
}

void upgradeTable(db::Connection& connection, const db::Table& table) {
    db::Structure structure(connection);
    const QStringList stored = structure.columns(table.name);
    if (stored.isEmpty())
        return structure.create(table);
    structure.keyAsNew(table);

    for (const db::Column& column : table.columns) {
        if (stored.contains(column.name, Qt::CaseInsensitive)) {
            if (column.width > 0 && structure.isNarrower(table, column))
                widen(connection, table, column);
            continue;
        }
        // The stored rows need some date, where a new row has to bring its own.
        structure.addColumn(table, column, column.type == db::Column::Type::Date ? "'2000-01-01'" : "");
    }
}

} // namespace

void createIndexes(db::Connection& connection) {
    for (const Index& index : indexes()) {
        connection.execute(
            QString("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(index.name, index.table, index.columns) +
            (index.condition.isEmpty() ? "" : " WHERE " + index.condition));
    }
}

void upgrade(db::Connection& connection, const QString& firstPassword,
             const std::function<void(int)>& progress) {
    const auto report = [&](int thousandths) {
        if (progress)
            progress(thousandths);
    };
    Writer::transaction(connection, [&] {
        db::Structure structure(connection);
        structure.prepare();
        const QStringList viewDefinitions = dropViews(connection);

        for (const db::Table& table : workTables()) {
            connection.execute("DROP TABLE IF EXISTS " + table.name);
            structure.create(table);
        }
        int tablesDone = 0;
        for (const db::Table& table : lastingTables()) {
            upgradeTable(connection, table);
            report(100 + 600 * ++tablesDone / static_cast<int>(lastingTables().size()));
        }
        dropOwnIndexes(connection);
        createIndexes(connection);
        report(800);

        for (const QString& definition : viewDefinitions)
            connection.execute(definition);
        report(900);

        // Before the seed rows, which would otherwise make a second of a renumbered account.
        mendOlderBooks(connection);
        writeSeedRows(connection, firstPassword);
    });
    report(1000);
}

} // namespace qorb::dbmanager
