/*
 * Reads and changes the tables, columns, indexes and views of one connection's database, taking
 * from the Dialect the SQL that differs between engines. definition() writes the text of a column
 * alike for a new table and for an added column, and remake() looks for that same text in the
 * stored statement. A width is kept as a named check, whose name is later read back to learn how
 * wide the column was made. No transaction is begun here, so a caller that needs several
 * statements to succeed or fail together has to hold one.
 */
#include "platform/database/structure.h"

#include <QRegularExpression>

namespace qorb::db {

std::optional<WidthCheck> widthCheckNamedIn(const QString& text, const QString& column) {
    // "Name_fits_40" gives Name and 40. The \b keeps the column Name from being found in
    // "LastName_fits_40". The column goes in unescaped, so it may be a pattern, and the captured
    // name tells what it met.
    const QRegularExpressionMatch match =
        QRegularExpression(QString(R"(\b(%1)_fits_(\d+))").arg(column)).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return WidthCheck{match.captured(1), match.captured(2).toInt()};
}

QString inWords(QString column) {
    // Matches the empty place between two words: "UnitPrice" becomes "Unit Price" and "VATNumber"
    // becomes "VAT Number".
    static const QRegularExpression wordStart("(?<=[a-z])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])");
    return column.replace(wordStart, " ");
}

QStringList Structure::tables() {
    return m_connection.texts(m_connection.dialect().tableNames);
}

QStringList Structure::views() {
    return m_connection.texts(m_connection.dialect().viewNames);
}

QStringList Structure::indexes() {
    return m_connection.texts(m_connection.dialect().indexNames);
}

QStringList Structure::columns(const QString& table) {
    return m_connection.texts(m_connection.dialect().columnNames, {table});
}

QString Structure::viewDefinition(const QString& view) {
    return m_connection.value(m_connection.dialect().viewDefinition, {view}).text();
}

void Structure::prepare() {
    for (const QString& sql : m_connection.dialect().prerequisites)
        m_connection.execute(sql);
}

void Structure::create(const Table& table) {
    QStringList definitions;
    for (const Column& column : table.columns)
        definitions << definition(table, column);
    m_connection.execute(QString("CREATE TABLE %1 (\n    %2)").arg(table.name, definitions.join(",\n    ")));
    executeOnCounter(m_connection.dialect().counterIndex, table);
}

void Structure::addColumn(const Table& table, const Column& column, const QString& filling) {
    Column filled = column;
    // Rows that are already there need a value when the column is NOT NULL, so the filling is lent
    // as a default. A default of the column's own wins and stays.
    if (filled.defaultValue.isEmpty())
        filled.defaultValue = filling;
    m_connection.execute(QString("ALTER TABLE %1 ADD COLUMN %2").arg(table.name, definition(table, filled)));
    // Nothing was lent, so there is nothing to take away.
    if (filled.defaultValue == column.defaultValue)
        return;
    if (const QString& dropDefault = m_connection.dialect().dropDefault; !dropDefault.isEmpty())
        m_connection.execute(dropDefault.arg(table.name, column.name));
    else
        remake(table, definition(table, filled), definition(table, column));
}

void Structure::remake(const Table& table, const QString& from, const QString& to) {
    QStringList statements = m_connection.texts(m_connection.dialect().storedDefinitions, {table.name});
    // The old text must stand in the stored statement word for word. Nothing has been changed yet
    // when this throws.
    if (statements.isEmpty() || !statements.front().contains(from))
        throw Error(Error::Kind::Statement, QString("The table %1 cannot be made anew").arg(table.name));
    statements.front().replace(from, to);

    // The new table's counter would go on from its highest row, and give again the numbers of rows that
    // were deleted at the end.
    const Dialect& dialect = m_connection.dialect();
    // Only a leading Counter column counts, and only where the engine keeps its progress in a
    // table.
    const bool counted =
        table.columns.front().type == Column::Type::Counter && !dialect.counterReached.isEmpty();
    const qint64 reached = counted ? m_connection.value(dialect.counterReached, {table.name}).whole() : 0;

    const QString stored = table.name + "Stored";
    // The old table steps aside so that the stored statement can run under the name it contains.
    // SELECT * then fits, because the new table has the same columns in the same order.
    m_connection.execute(QString("ALTER TABLE %1 RENAME TO %2").arg(table.name, stored));
    m_connection.execute(statements.front());
    m_connection.execute(QString("INSERT INTO %1 SELECT * FROM %2").arg(table.name, stored));
    m_connection.execute("DROP TABLE " + stored); // and its indexes, whose names are free then
    for (const QString& index : statements.mid(1))
        m_connection.execute(index);

    // With rows up to 7 left of 9 numbers given, the new counter has reached 7. It is set to 9,
    // and the next row gets 10.
    if (counted && m_connection.value(dialect.counterReached, {table.name}).whole() < reached) {
        m_connection.execute(dialect.setCounterReached.front(), {table.name});
        m_connection.execute(dialect.setCounterReached.back(), {table.name, reached});
    }
}

bool Structure::isNarrower(const Table& table, const Column& column) {
    const QString checks = m_connection.value(m_connection.dialect().tableChecks, {table.name}).text();
    const std::optional<WidthCheck> check = widthCheckNamedIn(checks, column.name);
    // "Name_fits_40" is narrower than a width of 60, but not than 40. A column without such a
    // check is never reported as narrower.
    return check && check->width < column.width;
}

void Structure::widenColumn(const Table& table, const Column& column) {
    // SQLite cannot alter a column, but both engines can move its texts into a new one.
    m_connection.execute(QString("ALTER TABLE %1 RENAME COLUMN %2 TO Narrow").arg(table.name, column.name));
    // The name of the new check holds the new width, so it does not clash with the old one. ADD
    // COLUMN puts the column last, so widening moves it to the end of the table.
    addColumn(table, column);
    m_connection.execute(QString("UPDATE %1 SET %2 = Narrow").arg(table.name, column.name));
    m_connection.execute(QString("ALTER TABLE %1 DROP COLUMN Narrow").arg(table.name));
}

void Structure::resumeCounter(const Table& table) {
    executeOnCounter(m_connection.dialect().resumeCounter, table);
}

void Structure::keyAsNew(const Table& table) {
    if (const QString& keys = m_connection.dialect().primaryKeys; !keys.isEmpty()) {
        // The names come from the database, and the quotes keep their letter case.
        for (const QString& key : m_connection.texts(keys, {table.name}))
            m_connection.execute(QString(R"(ALTER TABLE %1 DROP CONSTRAINT "%2")").arg(table.name, key));
    }
    executeOnCounter(m_connection.dialect().counterIndex, table);
}

// Does nothing where the engine needs no such statement or the first column is no Counter. The
// table must have a column, since front() needs one.
void Structure::executeOnCounter(const QString& sql, const Table& table) {
    if (!sql.isEmpty() && table.columns.front().type == Column::Type::Counter)
        m_connection.execute(sql.arg(table.name, table.columns.front().name));
}

QString Structure::definition(const Table& table, const Column& column) const {
    const Dialect& dialect = m_connection.dialect();
    QStringList words{column.name};
    switch (column.type) {
    case Column::Type::Counter:
        // The counter type is all the rest of the definition: no default, NOT NULL or width check
        // follows it.
        return column.name + ' ' + dialect.counterType;
    case Column::Type::Text:
        words << dialect.textType.arg(column.width);
        break;
    case Column::Type::Code:
        words << dialect.codeType.arg(column.width);
        break;
    case Column::Type::Whole:
        words << "bigint";
        break;
    case Column::Type::Number:
        words << "double precision";
        break;
    case Column::Type::Date:
        words << "date";
        break;
    }
    if (!column.defaultValue.isEmpty())
        words << "DEFAULT " + column.defaultValue;
    if (!table.allowsNull)
        words << "NOT NULL";
    // Name with width 40 gets the check "Name_fits_40", the form that widthCheckNamedIn() reads.
    // The quotes keep PostgreSQL from folding it to small letters, which that search would miss.
    if (column.width > 0)
        words << QString(R"(CONSTRAINT "%1_fits_%2" CHECK (length(%1) <= %2))")
                     .arg(column.name)
                     .arg(column.width);
    return words.join(' ');
}

} // namespace qorb::db
