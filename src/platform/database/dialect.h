#pragma once

#include <QStringList>

namespace qorb::db {

enum class Engine { Sqlite, Postgres };

/// Everything that the two engines spell differently. %1 and %2 stand for names and expressions of the
/// program's own, never for what a user typed; "?" is a bound value.
struct Dialect {
    static const Dialect& of(Engine engine);

    QString driver;
    QStringList afterConnecting;
    /// Begins a transaction and waits until no other workstation is in one.
    QStringList beginWriting;
    /// Begins a transaction that sees one moment of the database and holds nobody up.
    QString beginReading;
    QString sharedSchema;

    /// Must run before the first table is made.
    QStringList prerequisites;
    QString counterType;
    /// Indexes the row counter %2 of table %1, where its type has not done so.
    QString counterIndex;
    /// Text of width %1 that compares and sorts without regard to case.
    QString textType;
    /// Text of width %1 that holds no letters, and so is spared the cost of ignoring their case.
    QString codeType;
    /// Text column %1 equals the bound text, letter case counted.
    QString sameSpelling;

    QString tableNames;
    QString viewNames;
    QString indexNames;
    /// The columns of table ?, in order.
    QString columnNames;
    /// The statement that makes view ? again.
    QString viewDefinition;
    /// A text in which the width checks of table ? are named.
    QString tableChecks;
    /// The statement that makes an empty copy of table ? for this connection alone.
    QString privateCopyDefinition;
    /// Whether the transaction whose number and server start the last statement of beginWriting gave has
    /// committed: "committed", "aborted", or else not known. Empty where no answer to a commit can be lost.
    QString transactionStatus;
    /// Makes the row counter %2 of table %1 go on after the rows that were stored with their own numbers.
    QString resumeCounter;
    /// The names of the primary keys of table ?, where a counter is not one by its type.
    QString primaryKeys;
    /// The highest number that the row counter of table ? has given, where the engine keeps it in a table.
    QString counterReached;
    /// Make the counter of table ? go on after the bound number: forget what it reached, then set it.
    QStringList setCounterReached;
    /// Leaves column %2 of table %1 without a default. Where there is no such statement, the statements
    /// that made table ? and its indexes are kept, the table's first.
    QString dropDefault;
    QString storedDefinitions;

    /// The date %2 days before date %1.
    QString daysBefore;
    /// The first day of the month that is %2 months after the month of date %1.
    QString monthStart;
    /// The days from date %1 to today.
    QString ageInDays;
};

/// The SQL sum of an amount column, exact to four decimals; NULL over no rows.
QString exactSum(const QString& column);

/// For `column LIKE ? ESCAPE '\'`: matches wherever `text` stands, its "%" and "_" as they are.
QString containing(QString text);

} // namespace qorb::db
