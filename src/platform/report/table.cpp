/*
 * Turns the rows of a report into the blocks that make up its table: column heads, rows, group
 * headings, openings, totals and notes. The constructor settles once what they share, namely the
 * columns shown and their places, the running balances and the serial numbers, and the const
 * methods only read it. Heights can be had from `lineCount` and `rowHeight` without building a
 * block, and `rowBlock` builds the row later with the same widths and style. Row numbers count all
 * rows of the report, hidden ones included.
 */
#include "platform/report/table.h"

#include <algorithm>

namespace qorb::report {
namespace {

// Taken off both sides of a cell, so a text has 24 less than its column's width.
constexpr double inset = 12;
constexpr double margin = 7;

using Kind = Column::Kind;

int digitsOf(double magnitude) {
    // 12,500 gives 5 and 0 gives 1. The magnitude must not be negative, and the limit of 20 ends
    // the loop even for infinity.
    int digits = 1;
    for (; magnitude >= 10 && digits < 20; magnitude /= 10)
        ++digits;
    return digits;
}

/// Wider than any amount of so many digits before the point: every digit is as wide as another.
QString widestAmount(int digits, Format format) {
    QString whole(digits, '9');
    // From the right, so that a comma put in does not move the places still to come: 7 digits
    // become 9999,999 and then 9,999,999.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, ',');
    return format == Format::Balance ? whole + ".9999 DR" : '-' + whole + ".9999";
}

} // namespace

// The layout, its columns, the rows and the text objects are referred to and not copied, so they
// must outlive the table.
Table::Table(const Layout& layout, const Scope& report, double width)
    : m_layout(layout), m_report(report),
      m_width(width), m_body{.size = layout.typeSize}, m_strong{.size = layout.typeSize, .bold = true} {
    double fixedWidth = 0;
    int flexible = 0;
    for (const Column& column : layout.columns) {
        if (column.shownIf && !column.shownIf(report))
            continue;
        // Columns left out get no entry, so an index into `m_columns` is not one into the layout's
        // columns.
        m_columns.push_back({column});
        fixedWidth += column.width * millimetre;
        flexible += column.width == 0 ? 1 : 0;
    }
    // The fixed columns give way when they would leave the others too little, and grow when there are none.
    const double flexibleWidth =
        flexible == 0 ? 0 : std::max((width - fixedWidth) / flexible, 25 * millimetre);
    // On 186 mm, fixed columns of 150 and one flexible column give it 36 and a scale of 1. With
    // 176 fixed, the flexible one still gets 25 and the others shrink to 161/176. With 93 fixed
    // and none flexible, the scale is 2.
    const double scale = fixedWidth == 0 ? 1 : (width - flexible * flexibleWidth) / fixedWidth;

    const int rowCount = static_cast<int>(report.rows.size());
    double left = 0;
    for (PlacedColumn& column : m_columns) {
        column.left = left;
        column.width =
            column.declared.width == 0 ? flexibleWidth : column.declared.width * millimetre * scale;
        left += column.width;
        if (column.declared.kind != Kind::Running)
            continue;
        // One entry more than there are rows: a start of 100 and changes of 20 and -50 give 100,
        // 120, 70. Hidden rows move the balance too.
        column.running.push_back(column.declared.start(report).amount());
        for (int row = 0; row < rowCount; ++row)
            column.running.push_back(column.running.back() + column.declared.field(scopeOf(row, 1)).amount());
    }

    int shown = 0;
    // Shown, hidden, shown gives 1, 0, 2.
    for (int row = 0; row < rowCount; ++row)
        m_serials.push_back(layout.hidesRow && layout.hidesRow(scopeOf(row, 1)) ? 0 : ++shown);
    // Comes last because the check reads the widths, the running balances and the serials.
    for (PlacedColumn& column : m_columns)
        column.measured = !holdsEveryFigure(column);

    // A layout that asks for a column which the rows lack fails now, and not while it is being painted.
    if (const auto first = std::ranges::find(m_serials, 1); first != m_serials.end())
        rowBlock(static_cast<int>(first - m_serials.begin()), 0, 1);
}

// A false answer only costs time, as `lineCount` then measures the texts. A wrong true would make
// the row too low, and `rowBlock` would cut off the lines beyond its count.
bool Table::holdsEveryFigure(const PlacedColumn& column) const {
    const Column& declared = column.declared;
    const auto holds = [&](const QString& text) { return m_body.widthOf(text) <= column.width - 2 * inset; };
    // The highest number has the most digits, so it speaks for all. An empty range has no maximum,
    // hence the 0.
    if (declared.kind == Kind::Serial)
        return holds(formatted(m_serials.empty() ? 0 : std::ranges::max(m_serials), declared.format));
    if (declared.format == Format::Date)
        return holds("00/00/0000");
    // Quantities and rates have as many decimals as they need, so only their texts tell.
    if (declared.format != Format::Money && declared.format != Format::Balance)
        return false;
    // Amounts of 950 and -12,500 leave 12,500 here, and so five nines are tried for width. Only
    // one text is set, however many rows there are.
    double largest = 0;
    if (declared.kind == Kind::Running) {
        for (const Amount& amount : column.running)
            largest = std::max(largest, std::abs(amount.toDouble()));
    } else {
        for (int row = 0; row < std::ssize(m_serials); ++row)
            largest = std::max(largest, std::abs(declared.field(scopeOf(row, 1)).amount().toDouble()));
    }
    return holds(widestAmount(digitsOf(largest), declared.format));
}

bool Table::hasTotals() const {
    return std::ranges::any_of(m_columns, [](const PlacedColumn& column) {
        // A running column needs no total of its own, as the total line shows where it stands.
        return column.declared.total || column.declared.kind == Kind::Running;
    });
}

QString Table::cellText(const PlacedColumn& column, int row) const {
    const Column& declared = column.declared;
    if (declared.repeatKey && row > 0 &&
        declared.repeatKey(scopeOf(row, 1)) == declared.repeatKey(scopeOf(row - 1, 1)))
        return {};
    // The balance after the row's own change: a start of 100 and a first change of 20 show 120 in
    // the first row.
    const Value value = declared.kind == Kind::Serial    ? Value(m_serials[row])
                        : declared.kind == Kind::Running ? Value(column.running[row + 1])
                                                         : declared.field(scopeOf(row, 1));
    return formatted(value, declared.format);
}

int Table::lineCount(int row) const {
    // A row has one line even when no column needs measuring.
    qsizetype lines = 1;
    for (const PlacedColumn& column : m_columns) {
        if (column.measured)
            lines = std::max(lines, m_body.lineCount(cellText(column, row), column.width - 2 * inset));
    }
    return static_cast<int>(lines);
}

double Table::rowHeight(int lines) const {
    return lines * m_body.lineHeight() + 2 * margin;
}

int Table::linesFitting(double height) const {
    // The reverse of `rowHeight`, rounded down: with lines of 40, a height of 200 leaves 186 and
    // so holds 4.
    return static_cast<int>((height - 2 * margin) / m_body.lineHeight());
}

Block Table::columnHeads() const {
    const Style style{std::min(25, m_body.size), true, ink::accent};
    Block block;
    for (const PlacedColumn& column : m_columns) {
        const double taken = block.addWrapped(column.declared.caption, column.left + inset, 12,
                                              column.width - 2 * inset, style, column.declared.alignment);
        block.height = std::max(block.height, taken + 24);
    }
    // A second pass, since the height is known only after the last caption. Short captions then
    // stand on the same bottom line as the tallest.
    for (Block::Words& caption : block.words)
        caption.place.moveBottom(block.height - 12);
    block.fills.push_back({{0, 0, m_width, block.height}, ink::tint});
    addRules(block, true);
    block.addRule(0, 0, m_width, ink::rule);
    block.addRule(0, block.height, m_width, ink::rule);
    return block;
}

Block Table::rowBlock(int row, int firstLine, int lines) const {
    Block block{.height = rowHeight(lines)};
    for (const PlacedColumn& column : m_columns) {
        block.addWrapped(cellText(column, row), column.left + inset, margin, column.width - 2 * inset, m_body,
                         column.declared.alignment);
        // Each cell is wrapped whole and then cut, so that the pieces of a long row join up:
        // `firstLine` 4 with 4 lines keeps the fifth to the eighth. A cell that ended earlier
        // stays empty. This counts on every `addWrapped` call adding its own entry to `words`,
        // even for an empty text.
        block.words.back().lines = block.words.back().lines.mid(firstLine, lines);
    }
    addRules(block, true);
    return block;
}

Block Table::heading(const QString& text, int depth) const {
    const double top = depth == 0 ? 22 : 12;
    Block block;
    // Only the outermost group is set apart; all deeper ones look alike.
    const Style style{depth == 0 ? 31 : 29, true, depth == 0 ? ink::accent : ink::text};
    block.height = top + block.addWrapped(text, inset, top, m_width - 2 * inset, style) + margin;
    addRules(block, false);
    return block;
}

Block Table::opening(const QString& caption) const {
    std::vector<Value> figures;
    // `running` holds at least the start in a running column and nothing in others, so being empty
    // tells the kinds apart.
    for (const PlacedColumn& column : m_columns)
        figures.push_back(column.running.empty() ? Value() : Value(column.running.front()));
    Block block = figureLine(caption, figures);
    addRules(block, false);
    return block;
}

Block Table::total(const QString& caption, int first, int count, bool grand) const {
    std::vector<Value> figures;
    // For a running column this is the balance after the last row of the range, not the change
    // within it: `first` 3 and `count` 2 read entry 5, which follows row 4. A column without a
    // total gives NULL.
    for (const PlacedColumn& column : m_columns)
        figures.push_back(column.running.empty() ? column.declared.total(scopeOf(first, count))
                                                 : Value(column.running[first + count]));
    Block block = figureLine(caption, figures);
    if (grand)
        block.fills.push_back({{0, 0, m_width, block.height}, ink::tint});
    addRules(block, false);
    block.addRule(0, 0, m_width, ink::rule);
    if (grand)
        block.addRule(0, block.height, m_width, ink::rule, 4);
    return block;
}

Block Table::note(const QString& text) const {
    Block block;
    block.height = 60 + block.addWrapped(text, 0, 30, m_width, {.colour = ink::muted}, Qt::AlignHCenter);
    addRules(block, false);
    return block;
}

// Takes one figure for each placed column, in the same order, with NULL where there is none.
Block Table::figureLine(const QString& caption, const std::vector<Value>& figures) const {
    // The caption runs over the columns before the first figure.
    const auto firstFigure = std::ranges::find_if_not(figures, &Value::isNull);
    // When the first figure is in the fourth column, the caption has the width of the first three;
    // without figures it has the whole line.
    const double captionWidth =
        firstFigure == figures.end() ? m_width : m_columns[firstFigure - figures.begin()].left;
    const double top = margin + 3;

    Block block;
    double taken = block.addWrapped(caption, inset, top, captionWidth - 2 * inset, m_strong);
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const PlacedColumn& column = m_columns[index];
        taken = std::max(taken, block.addWrapped(formatted(figures[index], column.declared.format),
                                                 column.left + inset, top, column.width - 2 * inset, m_strong,
                                                 column.declared.alignment));
    }
    block.height = 2 * top + taken;
    return block;
}

// To be called once the block's height is final, as the rules are placed by it.
void Table::addRules(Block& block, bool betweenCells) const {
    if (!m_layout.ruledTable)
        return block.addRule(0, block.height, m_width, ink::hairline, 1.2);
    block.addBorder({0, 0, m_width, block.height}, ink::rule);
    // Headings and total lines stop here, because rules between cells would cut through a caption
    // that spans columns.
    if (!betweenCells)
        return;
    for (const PlacedColumn& column : m_columns)
        block.fills.push_back({{column.left - 1, 0, 2, block.height}, ink::rule});
}

} // namespace qorb::report
