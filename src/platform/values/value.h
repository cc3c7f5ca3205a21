#pragma once

#include "platform/values/amount.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace qorb {

/// dd/mm/yyyy, whatever the locale; empty for no date.
QString dateText(QDate date);

/// What one column of one row holds, or one parameter of a statement.
class Value {
public:
    using Content = std::variant<std::monostate, QString, qint64, double, Amount, QDate>;

    Value() = default;
    Value(QString text) : m_content(std::move(text)) {}
    Value(const char* text) : m_content(QString::fromUtf8(text)) {}
    Value(int number) : m_content(qint64{number}) {}
    Value(qint64 number) : m_content(number) {}
    Value(double number) : m_content(number) {}
    Value(Amount amount) : m_content(amount) {}
    Value(QDate date) : m_content(date) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_content); }
    const Content& content() const { return m_content; }

    // NULL reads as the empty text, as zero and as no date.
    /// Numbers come plain, dates as YYYY-MM-DD.
    QString text() const;
    qint64 whole() const;
    double number() const;
    Amount amount() const;
    QDate date() const;

private:
    Content m_content;
};

/// How a grid or a report shows a value.
enum class Format {
    Text,
    Date,     ///< 31/12/2026
    Quantity, ///< 1,250 or 12.5
    Rate,     ///< 1,250.00 or 0.12345
    Money,    ///< 1,250.00
    Balance,  ///< 1,250.00 DR, or CR when negative
};

/// NULL is shown as nothing in every format.
QString formatted(const Value& value, Format format);

/// One row of a result. Column names are matched without regard to case.
class Row {
public:
    Row(std::shared_ptr<const QStringList> columns, std::vector<Value> values);

    const Value& operator[](int index) const { return m_values.at(index); }
    /// Throws a Failure when there is no such column.
    const Value& operator[](QAnyStringView column) const;

    /// Throws a Failure when there is no such column.
    int indexOf(QAnyStringView column) const;
    /// The names of the columns, shared by every row of one result.
    const std::shared_ptr<const QStringList>& sharedColumns() const { return m_columns; }
    const QStringList& columns() const { return *m_columns; }
    const std::vector<Value>& values() const { return m_values; }

private:
    std::shared_ptr<const QStringList> m_columns;
    std::vector<Value> m_values;
};

using Rows = std::vector<Row>;

/// Rows that no statement gave, for a grid or a report.
Rows makeRows(const QStringList& columns, std::vector<std::vector<Value>> values);

/// Of rows whose column matched the typed text without regard to case, the one spelled exactly as typed,
/// or else the first. Nothing when there are none.
std::optional<Row> spelledAsTyped(const Rows& rows, QAnyStringView column, const QString& typed);

} // namespace qorb
