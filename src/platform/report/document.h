#pragma once

#include "platform/report/table.h"

#include <QImage>

class QPrinter;

namespace qorb::report {

/// A layout with its data.
struct Report {
    Layout layout;
    /// In the layout's order. Copies of a document share them.
    std::shared_ptr<const Rows> rows = std::make_shared<Rows>();
    TextObjects texts;
    QImage logo;
};

/// A report divided into pages. The same painting serves the screen, the printer and PDF.
class Document {
public:
    explicit Document(Report report);
    Q_DISABLE_COPY_MOVE(Document)

    const Layout& layout() const { return m_report.layout; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// In tenths of a millimetre, like everything that is painted.
    QSizeF pageSize() const;

    void paint(QPainter& painter, int page) const;
    /// Prints the pages that the printer is set to, fitted to its paper. Throws a Failure when it cannot.
    void print(QPrinter& printer) const;

    /// The row that is printed so far down the page; null for anything else.
    const Row* rowAt(int page, double top) const;
    /// What the page says, from top to bottom: the texts of each line of the table and of each band.
    QList<QStringList> texts(int page) const;
    /// What the page is made of, from its header to its footer.
    std::vector<Block> blocks(int page) const;

private:
    /// A block of the page's body: a row of the table, or else one of m_blocks.
    struct Piece {
        enum Kind { Band, ColumnHeads, TableLine, TableRow };

        Kind kind;
        int index;
        double height;
        /// It may not begin a page without the piece before it.
        bool keepsWithPrevious = false;
        int firstLine = 0;
        int lines = 0;
        /// Of the groups that a line of the table lies in: the headings that a page turned before it repeats.
        int context = 0;
    };
    using Page = std::vector<Piece>;

    void addBands(const std::vector<report::Band>& bands, bool afterTable);
    void addTable();
    void addGroups(std::size_t depth, int first, int count);
    /// The heading of a group that has begun, or -1 for the end of the innermost one.
    void enterGroup(int heading);
    void addRow(int row);
    void add(Piece::Kind kind, Block block, bool keepsWithPrevious = false);
    void append(Piece piece);
    void paginate();

    double contentWidth() const;
    Block footerOf(int page) const;
    Block blockOf(const Piece& piece) const;

    const Report m_report;
    const Scope m_whole;
    const Table m_table;
    const bool m_showsLogo;
    const Block m_header;
    const QString m_printedAt;
    /// What a page holds between its header and its footer, whose height is the same on every page.
    const double m_bodyHeight;

    std::vector<Block> m_blocks;
    std::optional<Piece> m_columnHeads;
    /// All pieces in order, until they are dealt out to the pages.
    std::vector<Piece> m_flow;
    bool m_nextKeepsWithPrevious = false;
    /// The continued headings (their indices in m_blocks) of each context, from the outermost group in.
    std::vector<std::vector<int>> m_contexts{{}};
    std::vector<Page> m_pages;
};

} // namespace qorb::report
