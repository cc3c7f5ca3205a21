/*
 * Turns the one content a Value holds into whatever form a caller asks for, and finds a row's
 * values by column name. The readers fall back on one another in one direction: whole() on
 * amount(), amount() on number(), number() on text(), which calls none of them. A new shortcut
 * must keep that order, or the calls would never end. formatted() builds on these readers, and
 * rows made together share one list of column names.
 */
#include "platform/values/value.h"

#include "platform/values/outcome.h"

#include <algorithm>
#include <cmath>

namespace qorb {

QString dateText(QDate date) {
    if (!date.isValid())
        return {};
    return QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

QString Value::text() const {
    struct {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(const QString& text) const { return text; }
        QString operator()(qint64 number) const { return QString::number(number); }
        QString operator()(double number) const { return plainNumber(number); }
        QString operator()(Amount amount) const { return amount.toString(); }
        QString operator()(QDate date) const { return date.toString(Qt::ISODate); }
    } constexpr toText;
    // The type held picks the overload, so a type added to Content needs one here too.
    return std::visit(toText, m_content);
}

qint64 Value::whole() const {
    if (const auto* number = std::get_if<qint64>(&m_content))
        return *number;
    // A count, or PostgreSQL's sum of counts as text, may have more digits than an amount holds.
    if (const auto* text = std::get_if<QString>(&m_content)) {
        bool isWhole = false;
        if (const qint64 number = text->toLongLong(&isWhole); isWhole)
            return number;
    }
    // The bound lies below the largest qint64, about 9.22e18, so the cast is defined. Infinity and
    // NaN fail the test and go on to amount(), which throws a Failure.
    if (const auto* number = std::get_if<double>(&m_content);
        number && *number == std::trunc(*number) && std::abs(*number) < 9e18)
        return static_cast<qint64>(*number);
    // Fractions end here and round half to even: 2.5 gives 2 and 3.5 gives 4.
    return amount().toWhole();
}

double Value::number() const {
    if (const auto* number = std::get_if<double>(&m_content))
        return *number;
    if (const auto* number = std::get_if<qint64>(&m_content))
        return static_cast<double>(*number);
    // An amount passes through its exact decimal text. Text that is no number, a date and NULL all
    // give 0.
    return text().toDouble();
}

Amount Value::amount() const {
    if (const auto* amount = std::get_if<Amount>(&m_content))
        return *amount;
    // Kept out of floating point, so every digit survives; fromWhole() throws once the number
    // times 10,000 overflows.
    if (const auto* number = std::get_if<qint64>(&m_content))
        return Amount::fromWhole(*number);
    return Amount::fromDouble(number());
}

QDate Value::date() const {
    if (const auto* date = std::get_if<QDate>(&m_content))
        return *date;
    // Text in any other form gives an invalid date, which dateText() shows as nothing.
    return QDate::fromString(text(), Qt::ISODate);
}

QString formatted(const Value& value, Format format) {
    if (value.isNull())
        return {};
    switch (format) {
    case Format::Text:
        break;
    case Format::Date:
        return dateText(value.date());
    case Format::Quantity:
        // A double holds fifteen digits, and a sum of counts may have more.
        if (const auto* whole = std::get_if<qint64>(&value.content()))
            return groupedNumber(*whole);
        return groupedNumber(value.number());
    case Format::Rate:
        return groupedNumber(value.number(), 2);
    case Format::Money:
        return value.amount().toGroupedString();
    case Format::Balance: {
        // Nothing is owed either way.
        const Amount amount = value.amount();
        // The sign moves into the suffix: -1250 becomes "1,250.00 CR". It is tested after rounding
        // to four decimals, so a double of 0.00001 shows as "0.00" without a suffix.
        return amount.abs().toGroupedString() + (amount < 0 ? " CR" : amount > 0 ? " DR" : "");
    }
    }
    return value.text();
}

namespace {

constexpr char16_t asciiLower(char16_t letter) {
    return letter >= u'A' && letter <= u'Z' ? letter - u'A' + u'a' : letter;
}

char16_t unitOf(QChar letter) {
    return letter.unicode();
}

char16_t unitOf(QLatin1Char letter) {
    return letter.unicode();
}

char16_t unitOf(char byte) {
    return static_cast<unsigned char>(byte);
}

/// Column names are matched without regard to case. They are plain ASCII in practice, and folding every
/// letter as Qt does for any text is what a long report's millions of look-ups would spend their time on.
bool isSameName(const QString& name, QAnyStringView column) {
    if (name.size() != column.size())
        return false;
    return column.visit([&](auto other) {
        for (qsizetype at = 0; at < name.size(); ++at) {
            const char16_t left = name[at].unicode();
            const char16_t right = unitOf(other[at]);
            // One letter outside ASCII hands the whole names to Qt's comparison, since
            // asciiLower() folds only A to Z.
            if (left >= 0x80 || right >= 0x80)
                return QAnyStringView::compare(name, column, Qt::CaseInsensitive) == 0;
            if (left != right && asciiLower(left) != asciiLower(right))
                return false;
        }
        return true;
    });
}

} // namespace

Row::Row(std::shared_ptr<const QStringList> columns, std::vector<Value> values)
    : m_columns(std::move(columns)), m_values(std::move(values)) {
    // operator[] relies on this match: it uses the index of a name on the values without a further
    // check.
    Q_ASSERT(m_columns->size() == std::ssize(m_values));
}

int Row::indexOf(QAnyStringView column) const {
    // A linear search on each call; of columns with the same name, the first wins.
    for (qsizetype index = 0; index < m_columns->size(); ++index) {
        if (isSameName(m_columns->at(index), column))
            return static_cast<int>(index);
    }
    throw Failure("There is no column " + column.toString());
}

const Value& Row::operator[](QAnyStringView column) const {
    return m_values[indexOf(column)];
}

Rows makeRows(const QStringList& columns, std::vector<std::vector<Value>> values) {
    // Copied once, then shared by all the rows.
    const auto names = std::make_shared<const QStringList>(columns);
    Rows rows;
    rows.reserve(values.size());
    for (std::vector<Value>& row : values)
        rows.emplace_back(names, std::move(row));
    return rows;
}

std::optional<Row> spelledAsTyped(const Rows& rows, QAnyStringView column, const QString& typed) {
    if (rows.empty())
        return std::nullopt;
    // Several rows can differ only in case: with "Abc" and "ABC" found, typing "ABC" picks the
    // second and "abc" falls back to the first.
    const auto exact =
        std::ranges::find_if(rows, [&](const Row& row) { return row[column].text() == typed; });
    return exact == rows.end() ? rows.front() : *exact;
}

} // namespace qorb
