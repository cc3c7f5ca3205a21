/*
 * Writes record-selection formulas and turns them into SQL with bound parameters. quote() and
 * formula() build the text, and selection() reads it back one comparison at a time, with valueOf()
 * making the value. The two directions must agree on how quotes and dates are written.
 */
#include "platform/report/formula.h"

#include "platform/values/outcome.h"

#include <QRegularExpression>

namespace qorb::report {
namespace {

[[noreturn]] void refuse(const QString& formula) {
    throw Failure("The selection of the report is not understood: " + formula);
}

Value valueOf(const QRegularExpressionMatch& comparison, const QString& formula) {
    if (comparison.hasCaptured("text"))
        return comparison.captured("text").replace("''", "'");
    if (comparison.hasCaptured("date")) {
        // A slash decides between the two forms. A day that does not exist, such as 2026-02-30, is
        // refused.
        const QString text = comparison.captured("date");
        const QDate date = QDate::fromString(text, text.contains('/') ? "dd/MM/yyyy" : "yyyy-MM-dd");
        if (!date.isValid())
            refuse(formula);
        return date;
    }
    // 12 becomes a whole number; 12.5, or a figure too large for 64 bits, becomes a double.
    bool isWhole = false;
    const qint64 whole = comparison.captured("number").toLongLong(&isWhole);
    return isWhole ? Value(whole) : Value(comparison.captured("number").toDouble());
}

} // namespace

QString quote(const Value& value) {
    if (std::holds_alternative<QDate>(value.content()))
        return "Date('" + value.text() + "')";
    if (std::holds_alternative<QString>(value.content()))
        return '\'' + value.text().replace('\'', "''") + '\'';
    return value.text();
}

QString formula(const QString& pattern, const std::vector<Value>& values) {
    // Split before any value goes in, so a question mark inside a value stays as it is. There is
    // one piece more than there are values.
    QStringList pieces = pattern.split('?');
    Q_ASSERT(pieces.size() == std::ssize(values) + 1);
    for (std::size_t index = 0; index < values.size(); ++index)
        pieces[static_cast<qsizetype>(index)] += quote(values[index]);
    return pieces.join("");
}

Selection selection(const QString& source, const QString& formula, const QStringList& order) {
    // \G ties each match to where the last one ended, so nothing between comparisons is skipped.
    // An "and" must be followed by another brace, so a formula cannot end in one.
    static const QRegularExpression comparisonForm(
        R"(\G \s* \{ (?<source>\w+) \. (?<column>[A-Z]\w*) \} \s* (?<operator> <= | >= | <> | [=<>] ) \s*
           (?: ' (?<text> (?:[^']++|'')*+ ) ' | Date \( ' (?<date>[^']*) ' \) | (?<number> -?\d+(?:\.\d+)? ) )
           (?: \s+ and (?=\s*\{) | \s* \z ))",
        QRegularExpression::ExtendedPatternSyntaxOption | QRegularExpression::CaseInsensitiveOption);

    // For the source Bill, {Bill.Price} > 0 gives "SELECT * FROM Bill WHERE Bill.Price > ?" and
    // the parameter 0. Source and order enter the statement as the caller gives them.
    Selection result{"SELECT * FROM " + source};
    for (qsizetype position = 0; position < formula.size();) {
        const QRegularExpressionMatch comparison = comparisonForm.match(formula, position);
        if (!comparison.hasMatch() || comparison.captured("source").compare(source, Qt::CaseInsensitive) != 0)
            refuse(formula);
        // Qualified, so that a word such as NULL or TRUE cannot pass for a column.
        result.sql +=
            (position == 0 ? " WHERE " : " AND ") +
            QString("%1.%2 %3 ?").arg(source, comparison.captured("column"), comparison.captured("operator"));
        result.parameters.push_back(valueOf(comparison, formula));
        position = comparison.capturedEnd();
    }
    if (!order.isEmpty())
        result.sql += " ORDER BY " + order.join(", ");
    return result;
}

} // namespace qorb::report
