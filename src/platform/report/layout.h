#pragma once

#include "platform/values/value.h"

#include <QMap>

#include <functional>
#include <span>

// A layout declares what a report shows. Every page begins with the letterhead, the title and the subtitle,
// and ends with its number. Between them run the head bands, the table and the foot bands.

namespace qorb::report {

/// The texts that a run sets by name: the company header, a period, a copy word.
using TextObjects = QMap<QString, QString>;

/// The rows that something is printed for: one row, a group, or the whole report.
struct Scope {
    std::span<const Row> rows;
    const TextObjects& texts;

    /// The column of the first row; NULL when there is no row.
    Value operator[](QAnyStringView column) const { return rows.empty() ? Value() : rows.front()[column]; }
};

/// A value computed for a scope. A column's name will do for one.
class Field {
public:
    Field() = default;
    Field(const char* column) : Field(QString(column)) {}
    Field(const QString& column);
    template <std::invocable<const Scope&> Function>
    Field(Function function) : m_function(std::move(function)) {}

    Value operator()(const Scope& scope) const { return m_function ? m_function(scope) : Value(); }
    explicit operator bool() const { return static_cast<bool>(m_function); }

private:
    std::function<Value(const Scope&)> m_function;
};

/// The exact sum of the field over the rows of the scope.
Field sumOf(Field field);
/// The sum of a field of whole numbers, such as counts of units, which may have more digits than an amount.
Field wholeSumOf(Field field);
/// How many rows the scope has.
Field rowCount();
/// The amount when it is above zero, else NULL.
Field debitOf(Field field);
/// The amount without its sign when it is below zero, else NULL.
Field creditOf(Field field);
/// NULL, which prints as nothing, in place of zero.
Field unlessZero(Field field);
/// The different texts that the rows of the scope have, joined by commas.
Field distinctOf(Field field);

/// A text computed for a scope. In a pattern, [CopyText] stands for a text object, {PartyName} for a column,
/// and {VDate:date}, :quantity, :rate, :money or :balance for a formatted one.
class Text : public Field {
public:
    Text() = default;
    Text(const char* pattern) : Text(QString(pattern)) {}
    Text(const QString& pattern);
    Text(Field field, Format format = Format::Text);
    template <std::invocable<const Scope&> Function>
    Text(Function function) : Field(std::move(function)) {}

    QString operator()(const Scope& scope) const { return Field::operator()(scope).text(); }
};

using Condition = std::function<bool(const Scope&)>;

/// A column of the table. Text wraps at blanks; a figure that is too wide stands whole on its line, beyond
/// the column. Its type is never set smaller, so a layout gives a figure column the room of the largest
/// amount that it shows.
struct Column {
    enum class Kind { Plain, Serial, Running };

    /// Its sum stands in the total lines.
    Column totalled() const { return totalled(sumOf(field)); }
    /// This stands in the total lines.
    Column totalled(Field total) const;
    Column centred() const;
    /// Left out unless the condition holds for the whole report.
    Column onlyIf(Condition condition) const;
    /// Left blank where the row above has the same key.
    Column onceFor(Text key) const;

    QString caption;
    Field field;
    /// In millimetres. Columns of width 0 share what the others leave.
    double width = 0;
    Format format = Format::Text;
    Qt::Alignment alignment = Qt::AlignLeft;
    Kind kind = Kind::Plain;
    Field total;
    /// Of a running column.
    Field start;
    Condition shownIf;
    Text repeatKey;
};

Column text(const QString& caption, Field field, double width = 0);
Column date(const QString& caption, Field field, double width = 19);
Column quantity(const QString& caption, Field field, double width = 20);
Column rate(const QString& caption, Field field, double width = 20);
/// Its width holds a total of twelve digits, and so any one amount that the ledger holds.
Column money(const QString& caption, Field field, double width = 28.5);
/// With DR or CR.
Column balance(const QString& caption, Field field, double width = 34);
/// 1, 2, 3, ... up to 999,999.
Column serial(const QString& caption = "SR #", double width = 13);
/// Begins at `start`, which is computed for the whole report, and moves by `change` in every row. The
/// opening line shows where it begins and a total line where it stands.
Column runningBalance(const QString& caption, Field change, Field start = {}, double width = 34);
/// Room to write or sign in.
Column blank(const QString& caption, double width);

/// Consecutive rows with the same key. The layout's order must bring them together.
struct Group {
    Text key;
    /// A line above the rows, unless it comes out empty. A page that the group runs on to repeats it.
    Text heading;
    /// The caption of a total line below the rows, unless it comes out empty.
    Text total;
};

enum class Weight { Normal, Bold, Large };

/// A line of a panel. It is left out when its value comes out empty, unless it is `kept`.
struct Line {
    Text label;
    Text value;
    Weight weight = Weight::Normal;
    bool kept = false;
};

struct Panel {
    enum class Look {
        Plain,
        Boxed,     ///< a border, with the heading on a tinted bar
        Ruled,     ///< boxed, with a rule under every line: a form to fill in
        Figures,   ///< values to the right; a line that is not Normal is ruled off as a total
        Signature, ///< room to sign, a rule, and the lines centred under it
    };

    Text heading;
    std::vector<Line> lines;
    Look look = Look::Plain;
    /// Its share of the page's width.
    double share = 1;
};

/// Panels side by side. A band is never split over pages.
using Band = std::vector<Panel>;

Panel plain(std::vector<Line> lines, double share = 1);
Panel boxed(Text heading, std::vector<Line> lines, double share = 1);
Panel ruled(Text heading, std::vector<Line> lines, double share = 1);
Panel figures(std::vector<Line> lines, double share = 1);
/// A band with the figures in its right half.
Band summary(std::vector<Line> lines);
/// A band with a place to sign for each caption.
Band signatures(const std::vector<Text>& captions);

enum class Orientation { Portrait, Landscape };

/// Another report, about the row that is double-clicked in the viewer.
struct Subreport {
    QString name;
    /// The column that both reports have.
    QString link;
};

struct Layout {
    QString name;
    Text title;
    /// Under the title: the period, the party, the number.
    Text subtitle;
    /// Framed at the right of the title: ORIGINAL, DUPLICATE.
    Text copyWord;
    /// A4 leaves 186 mm upright and 273 mm across.
    Orientation orientation = Orientation::Portrait;
    bool showsLogo = true;
    /// What the text objects say unless the run sets them.
    TextObjects texts;

    /// The SQL order of the rows: {"VDate", "SrNo DESC"}.
    QStringList order;
    std::vector<Band> head;

    std::vector<Column> columns;
    /// Of every cell of the table. A table of many figures across may take a smaller one.
    int typeSize = 29;
    /// Rules between all cells, as forms have them.
    bool ruledTable = false;
    /// The caption of a first line that shows where the running columns begin.
    Text opening;
    /// From the outermost to the innermost.
    std::vector<Group> groups;
    /// Such a row gets no line of its own, but counts in its groups and totals.
    Condition hidesRow;
    /// The caption of the last line. There is one when a column is totalled or running.
    Text total = "TOTAL";

    std::vector<Band> foot;
    std::optional<Subreport> subreport;
};

} // namespace qorb::report
