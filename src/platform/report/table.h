#pragma once

#include "platform/report/block.h"
#include "platform/report/layout.h"

namespace qorb::report {

/// Sets the lines of a layout's table. A row is set only when its page is looked at; until then its height
/// is all that is known of it.
class Table {
public:
    Table(const Layout& layout, const Scope& report, double width);

    bool hasTotals() const;
    bool shows(int row) const { return m_serials[row] > 0; }
    /// Of the row's longest text.
    int lineCount(int row) const;
    double rowHeight(int lines) const;
    int linesFitting(double height) const;

    Block columnHeads() const;
    /// A row that is taller than a page is set in pieces.
    Block rowBlock(int row, int firstLine, int lines) const;
    Block heading(const QString& text, int depth) const;
    Block opening(const QString& caption) const;
    /// Over so many rows from `first`.
    Block total(const QString& caption, int first, int count, bool grand) const;
    Block note(const QString& text) const;

private:
    struct PlacedColumn {
        const Column& declared;
        double left = 0;
        double width = 0;
        /// Of a running column: where it stands before each row, and at the end.
        std::vector<Amount> running;
        /// False when every figure of the column is known to fit on one line, so that counting a row's lines
        /// need not set them.
        bool measured = true;
    };

    Scope scopeOf(int first, int count) const {
        return {m_report.rows.subspan(first, count), m_report.texts};
    }
    QString cellText(const PlacedColumn& column, int row) const;
    bool holdsEveryFigure(const PlacedColumn& column) const;
    Block figureLine(const QString& caption, const std::vector<Value>& figures) const;
    void addRules(Block& block, bool betweenCells) const;

    const Layout& m_layout;
    Scope m_report;
    double m_width;
    std::vector<PlacedColumn> m_columns;
    /// The number of each row among those shown; 0 for a hidden one.
    std::vector<int> m_serials;
    /// One type size for every cell: `m_strong` is that of the total lines.
    Style m_body;
    Style m_strong;
};

} // namespace qorb::report
