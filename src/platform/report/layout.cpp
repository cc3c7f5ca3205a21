/*
 * Supplies the parts from which report layouts are written: fields, which are functions from a
 * Scope to a value, and the columns, panels and bands that hold them. No row is read while a
 * layout is put together; a field works when it is called. The scope decides what it covers, so
 * one field can serve a row, a group or the whole report. A field made from a column name reads
 * the first row of its scope, while the sums and distinctOf call their inner field once for each
 * row, with the scope narrowed to it.
 */
#include "platform/report/layout.h"

#include "platform/values/outcome.h"

#include <QRegularExpression>

namespace qorb::report {
namespace {

Format formatNamed(const QString& name) {
    static const QMap<QString, Format> formats{
        {"", Format::Text},     {"date", Format::Date},   {"quantity", Format::Quantity},
        {"rate", Format::Rate}, {"money", Format::Money}, {"balance", Format::Balance}};
    Q_ASSERT(formats.contains(name));
    return formats.value(name);
}

Field fixed(const QString& text) {
    return [text](const Scope&) { return text; };
}

// The pattern is taken apart once, and the pieces are evaluated at each call. [Name] stands for a
// text object, {Name} for a column and {Name:money} for a column in that format. "Bill {No} for
// [Period]" becomes "Bill ", the column, " for ", the text object and an empty end.
Field filledIn(const QString& pattern) {
    static const QRegularExpression placeholder(R"(\[(\w+)\]|\{(\w+)(?::(\w+))?\})");
    std::vector<Field> pieces;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        pieces.push_back(fixed(pattern.mid(position, match.capturedStart() - position)));
        if (match.hasCaptured(1))
            pieces.emplace_back(
                [name = match.captured(1)](const Scope& scope) { return scope.texts.value(name); });
        else
            pieces.push_back(Text(Field(match.captured(2)), formatNamed(match.captured(3))));
        position = match.capturedEnd();
    }
    pieces.push_back(fixed(pattern.mid(position)));

    return [pieces](const Scope& scope) {
        QString text;
        for (const Field& piece : pieces)
            text += piece(scope).text();
        return text;
    };
}

Column figure(const QString& caption, Field field, double width, Format format) {
    return {caption, std::move(field), width, format, Qt::AlignRight};
}

} // namespace

Field::Field(const QString& column) {
    // The rows of one result share their column names, so the column is looked for once, not in each of
    // the hundreds of thousands of cells of a long report. Holding the names keeps them from being
    // replaced by those of another result at the same address.
    struct Found {
        std::shared_ptr<const QStringList> columns;
        int index = 0;
    };
    // Copies of the field share what was found. It is written without a lock, so they must not be
    // called from several threads at once.
    m_function = [column, found = std::make_shared<Found>()](const Scope& scope) {
        if (scope.rows.empty())
            return Value();
        const Row& row = scope.rows.front();
        // Compares the addresses of the lists, not the names in them, which is what makes the
        // check cheap enough for every cell.
        if (found->columns != row.sharedColumns())
            *found = {row.sharedColumns(), row.indexOf(column)};
        return row[found->index];
    };
}

Text::Text(const QString& pattern) : Field(filledIn(pattern)) {}

// The result is finished text, so sums and signs must be worked out in the field that is passed
// in.
Text::Text(Field field, Format format)
    : Field([field = std::move(field), format](const Scope& scope) {
          return formatted(field(scope), format);
      }) {}

// The inner field sees one row at a time, and the text objects as well. Without rows the sum is a
// default Amount.
Field sumOf(Field field) {
    return [field = std::move(field)](const Scope& scope) {
        Amount sum;
        for (const Row& row : scope.rows)
            sum += field({{&row, 1}, scope.texts}).amount();
        return sum;
    };
}

Field wholeSumOf(Field field) {
    return [field = std::move(field)](const Scope& scope) {
        qint64 sum = 0;
        for (const Row& row : scope.rows) {
            // A sum beyond 64 bits stops the report instead of wrapping round to a wrong figure.
            if (__builtin_add_overflow(sum, field({{&row, 1}, scope.texts}).whole(), &sum))
                throw Failure("The sum is too large");
        }
        return sum;
    };
}

// Gives 1 in the scope of a single row and the size of the group in the scope of a group.
Field rowCount() {
    return [](const Scope& scope) { return static_cast<qint64>(scope.rows.size()); };
}

// An amount goes to one side only, and zero leaves both blank. Over rows of 50 and -20,
// debitOf(sumOf(...)) gives 30 and creditOf(sumOf(...)) gives nothing.
Field debitOf(Field field) {
    return [field = std::move(field)](const Scope& scope) {
        const Amount amount = field(scope).amount();
        return amount > 0 ? Value(amount) : Value();
    };
}

// Turns the sign round and leaves the choice to debitOf, so -20 is shown as 20.
Field creditOf(Field field) {
    return debitOf([field = std::move(field)](const Scope& scope) { return -field(scope).amount(); });
}

Field unlessZero(Field field) {
    return [field = std::move(field)](const Scope& scope) {
        const Value value = field(scope);
        return value.number() == 0 ? Value() : value;
    };
}

// Texts are trimmed before they are compared, and case counts. The first appearance sets the
// order: "A", "B ", "A" and "" give "A, B".
Field distinctOf(Field field) {
    return [field = std::move(field)](const Scope& scope) {
        QStringList texts;
        for (const Row& row : scope.rows)
            texts << field({{&row, 1}, scope.texts}).text().trimmed();
        texts.removeDuplicates();
        texts.removeAll(QString());
        return texts.join(", ");
    };
}

// Like the modifiers after it, this changes a copy, so that calls can be chained and a column can
// serve as the start of several others.
Column Column::totalled(Field total) const {
    Column column = *this;
    column.total = std::move(total);
    return column;
}

Column Column::centred() const {
    Column column = *this;
    column.alignment = Qt::AlignHCenter;
    return column;
}

Column Column::onlyIf(Condition condition) const {
    Column column = *this;
    column.shownIf = std::move(condition);
    return column;
}

Column Column::onceFor(Text key) const {
    Column column = *this;
    column.repeatKey = std::move(key);
    return column;
}

Column text(const QString& caption, Field field, double width) {
    return {caption, std::move(field), width};
}

Column date(const QString& caption, Field field, double width) {
    return {caption, std::move(field), width, Format::Date};
}

Column quantity(const QString& caption, Field field, double width) {
    return figure(caption, std::move(field), width, Format::Quantity);
}

Column rate(const QString& caption, Field field, double width) {
    return figure(caption, std::move(field), width, Format::Rate);
}

Column money(const QString& caption, Field field, double width) {
    return figure(caption, std::move(field), width, Format::Money);
}

Column balance(const QString& caption, Field field, double width) {
    return figure(caption, std::move(field), width, Format::Balance);
}

// No field is passed, because the number comes from no column of the data; the kind marks this.
Column serial(const QString& caption, double width) {
    Column column = quantity(caption, {}, width).centred();
    column.kind = Column::Kind::Serial;
    return column;
}

// The field holds the change that a row makes, not the balance, and the start is a field of its
// own.
Column runningBalance(const QString& caption, Field change, Field start, double width) {
    Column column = balance(caption, std::move(change), width);
    column.kind = Column::Kind::Running;
    column.start = std::move(start);
    return column;
}

// Style::wrap() makes two lines of a single line break, one before it and one after.
Column blank(const QString& caption, double width) {
    // Two empty lines make the row tall enough to write in.
    return text(caption, fixed("\n"), width).centred();
}

Panel plain(std::vector<Line> lines, double share) {
    return {{}, std::move(lines), Panel::Look::Plain, share};
}

Panel boxed(Text heading, std::vector<Line> lines, double share) {
    return {std::move(heading), std::move(lines), Panel::Look::Boxed, share};
}

// Marks all its lines as kept, where the other panels leave the mark as the caller set it. The
// lines are taken by value, so the caller's own stay unmarked.
Panel ruled(Text heading, std::vector<Line> lines, double share) {
    for (Line& line : lines)
        line.kept = true;
    return {std::move(heading), std::move(lines), Panel::Look::Ruled, share};
}

Panel figures(std::vector<Line> lines, double share) {
    return {{}, std::move(lines), Panel::Look::Figures, share};
}

// An empty panel comes first, which makes the figures the second panel of the band.
Band summary(std::vector<Line> lines) {
    return {plain({}), figures(std::move(lines))};
}

// One panel for each caption, in the order given; without captions the band has no panels.
Band signatures(const std::vector<Text>& captions) {
    Band band;
    for (const Text& caption : captions)
        band.push_back({{}, {{{}, caption}}, Panel::Look::Signature});
    return band;
}

} // namespace qorb::report
