#pragma once

#include "platform/database/connection.h"

namespace qorb::db {

struct Column {
    enum class Type { Counter, Text, Code, Whole, Number, Date };

    QString name;
    Type type;
    int width = 0;
    /// As SQL; empty for a column without a default.
    QString defaultValue;
};

struct Table {
    QString name;
    std::vector<Column> columns;
    bool allowsNull = false;
};

/// Every text column carries a check named after the column and its width. So both engines refuse a text
/// that is too long, whatever statement brings it, and their refusal says which column it was.
struct WidthCheck {
    QString column;
    int width = 0;
};

std::optional<WidthCheck> widthCheckNamedIn(const QString& text, const QString& column = R"(\w+)");

/// A column's name for a message: "Party Sale Tax No" for PartySaleTaxNo.
QString inWords(QString column);

/// Reads and changes the tables, views and indexes of a database.
class Structure {
public:
    explicit Structure(Connection& connection) : m_connection(connection) {}

    // PostgreSQL gives names in small letters.
    QStringList tables();
    QStringList views();
    QStringList indexes();
    QStringList columns(const QString& table);
    /// Empty when there is no such view.
    QString viewDefinition(const QString& view);

    void prepare();
    void create(const Table& table);
    /// The rows already stored get the column's default, or `filling` when it has none. Later rows get only
    /// the default, as in a table made new. No view may use the table.
    void addColumn(const Table& table, const Column& column, const QString& filling = {});
    /// Gives a narrower stored column the declared width and keeps its texts. No view or index may use it.
    void widenColumn(const Table& table, const Column& column);
    bool isNarrower(const Table& table, const Column& column);
    /// After rows were stored with their own numbers, makes the table's counter go on from the highest.
    void resumeCounter(const Table& table);
    /// Gives a table that an earlier version made the keys of a new one: no primary key but a counter that
    /// is one by its type, and the counter's index.
    void keyAsNew(const Table& table);

private:
    void executeOnCounter(const QString& sql, const Table& table);
    /// Makes the table anew, with `from` in the statement that made it replaced by `to`, and keeps its rows
    /// and indexes.
    void remake(const Table& table, const QString& from, const QString& to);
    QString definition(const Table& table, const Column& column) const;

    Connection& m_connection;
};

} // namespace qorb::db
