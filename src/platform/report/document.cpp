/*
 * Divides a report into pages and then paints, prints and searches them. The constructor does the
 * whole division: addBands and addTable string pieces into m_flow in reading order, and paginate
 * deals them out to m_pages, which do not change afterwards. A piece carries little more than its
 * height and an index, and blockOf fetches or rebuilds what it shows when a page is painted or
 * read. Painting, rowAt and blocks walk the same pieces in the same order, so a row is found where
 * it was painted.
 */
#include "platform/report/document.h"

#include "platform/report/bands.h"
#include "platform/values/outcome.h"

#include <QDateTime>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace qorb::report {
namespace {

constexpr QSizeF a4(210 * millimetre, 297 * millimetre);
constexpr double pageMargin = 12 * millimetre;
constexpr double bandGap = 4 * millimetre;

// The report's own texts are inserted over the layout's, so they win where both name the same
// object.
Report withDefaultTexts(Report report) {
    TextObjects texts = report.layout.texts;
    texts.insert(report.texts);
    report.texts = texts;
    return report;
}

} // namespace

// The initialisers rely on the order in which the members are declared: m_whole views the rows
// that m_report holds, the table and the header need m_whole, and the body gets the height that
// header and footer leave over.
Document::Document(Report report)
    : m_report(withDefaultTexts(std::move(report))), m_whole{*m_report.rows, m_report.texts},
      m_table(layout(), m_whole, contentWidth()), m_showsLogo(layout().showsLogo && !m_report.logo.isNull()),
      m_header(pageHeader(layout(), m_whole, contentWidth(), m_showsLogo)),
      m_printedAt(QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm")),
      // Before the pages are counted: the footer is as high whatever its numbers.
      m_bodyHeight(pageSize().height() - 2 * pageMargin - m_header.height -
                   pageFooter(m_printedAt, 1, 1, contentWidth()).height) {
    addBands(layout().head, false);
    if (!layout().columns.empty())
        addTable();
    addBands(layout().foot, true);
    paginate();
}

QSizeF Document::pageSize() const {
    return layout().orientation == Orientation::Portrait ? a4 : a4.transposed();
}

double Document::contentWidth() const {
    return pageSize().width() - 2 * pageMargin;
}

// Pages count from 0 in the code and from 1 on paper. The page count is final only after
// paginate().
Block Document::footerOf(int page) const {
    return pageFooter(m_printedAt, page + 1, pageCount(), contentWidth());
}

// The gap follows a band above the table and precedes one below it. All that comes after the table
// keeps with the piece before it, so the closing bands draw the last line of the table along to
// their page when the whole chain fits on one.
void Document::addBands(const std::vector<report::Band>& bands, bool afterTable) {
    for (const report::Band& band : bands) {
        Block block = bandBlock(band, m_whole, contentWidth());
        if (block.height == 0)
            continue;
        if (afterTable)
            add(Piece::Band, {.height = bandGap}, true);
        add(Piece::Band, std::move(block), afterTable);
        if (!afterTable)
            add(Piece::Band, {.height = bandGap}, true);
    }
}

void Document::addTable() {
    add(Piece::ColumnHeads, m_table.columnHeads());
    m_columnHeads = m_flow.back();
    // Whatever comes next, be it the opening line, a heading, a row or the note, stays with the
    // column heads, so that they are not left alone at the foot of a page.
    m_nextKeepsWithPrevious = true;

    const int rowCount = static_cast<int>(m_whole.rows.size());
    if (const QString caption = layout().opening(m_whole); !caption.isEmpty())
        add(Piece::TableLine, m_table.opening(caption));
    // Counted after the opening line, so a table with nothing but that line still gets the note.
    const std::size_t before = m_flow.size();
    addGroups(0, 0, rowCount);
    if (m_flow.size() == before)
        add(Piece::TableLine, m_table.note("No entries"));
    if (const QString caption = layout().total(m_whole); m_table.hasTotals() && !caption.isEmpty())
        add(Piece::TableLine, m_table.total(caption, 0, rowCount, true), true);
}

// Splits the rows into runs of equal keys, ignoring case, and splits each run again by the next
// group until the depth runs out. Only neighbours are compared, so the rows must come sorted: the
// keys A, a, B, A give three groups, of 2, 1 and 1 rows.
void Document::addGroups(std::size_t depth, int first, int count) {
    const int end = first + count;
    if (depth == layout().groups.size()) {
        for (int row = first; row < end; ++row)
            addRow(row);
        return;
    }
    const Group& group = layout().groups[depth];
    const auto scopeOf = [&](int from, int rows) {
        return Scope{m_whole.rows.subspan(from, rows), m_whole.texts};
    };
    for (int size = 0; first < end; first += size) {
        const QString key = group.key(scopeOf(first, 1));
        for (size = 1; first + size < end &&
                       key.compare(group.key(scopeOf(first + size, 1)), Qt::CaseInsensitive) == 0;)
            ++size;

        const QString heading = group.heading(scopeOf(first, size));
        if (!heading.isEmpty()) {
            add(Piece::TableLine, m_table.heading(heading, static_cast<int>(depth)));
            m_nextKeepsWithPrevious = true;
            // The continued heading is stored but not put into the flow; only a page turned inside
            // the group shows it. The group is entered after its real heading was added, so a page
            // turned just before that heading does not call it continued.
            m_blocks.push_back(m_table.heading(heading + " (continued)", static_cast<int>(depth)));
            enterGroup(static_cast<int>(m_blocks.size()) - 1);
        }
        addGroups(depth + 1, first, size);
        // Added before the group is left, so a total that starts a page still has its group's
        // heading above it.
        if (const QString caption = group.total(scopeOf(first, size)); !caption.isEmpty())
            add(Piece::TableLine, m_table.total(caption, first, size, false), true);
        if (!heading.isEmpty())
            enterGroup(-1);
    }
}

// Adds a changed copy and leaves the older contexts alone, because pieces already in the flow
// refer to them by index.
void Document::enterGroup(int heading) {
    std::vector<int> headings = m_contexts.back();
    if (heading < 0)
        headings.pop_back();
    else
        headings.push_back(heading);
    m_contexts.push_back(std::move(headings));
}

// Cuts a tall row into pieces of at most about half a body, which leaves room for repeated heads
// above them. With 20 lines to a piece, a row of 50 lines becomes 20, 20 and 10. At least one line
// goes into each piece, or the loop would not advance.
void Document::addRow(int row) {
    if (!m_table.shows(row))
        return;
    const int lines = m_table.lineCount(row);
    const int mostInOnePiece = std::max(1, m_table.linesFitting(m_bodyHeight / 2));
    for (int firstLine = 0; firstLine < lines; firstLine += mostInOnePiece) {
        const int inPiece = std::min(mostInOnePiece, lines - firstLine);
        append({.kind = Piece::TableRow,
                .index = row,
                .height = m_table.rowHeight(inPiece),
                .firstLine = firstLine,
                .lines = inPiece});
    }
}

void Document::add(Piece::Kind kind, Block block, bool keepsWithPrevious) {
    // The index is that of the place which the block takes on the next line, and the height is
    // read before the block is moved away.
    append({kind, static_cast<int>(m_blocks.size()), block.height, keepsWithPrevious});
    m_blocks.push_back(std::move(block));
}

void Document::append(Piece piece) {
    // The mark holds for one piece only and is cleared as it is read.
    piece.keepsWithPrevious |= std::exchange(m_nextKeepsWithPrevious, false);
    piece.context = static_cast<int>(m_contexts.size()) - 1;
    m_flow.push_back(piece);
}

// Takes the flow chain by chain, a chain being a piece and all that keep with it. With 300 left of
// a body of 1000, a heading of 60 and its row of 280 need 340, so both go to the next page.
void Document::paginate() {
    const double height = m_bodyHeight;
    double room = height;
    m_pages.emplace_back();
    const auto turnPage = [&](const Piece& next) {
        m_pages.emplace_back();
        room = height;
        // A band needs no column heads above it, and the column heads themselves would be printed
        // twice.
        if (next.kind != Piece::TableLine && next.kind != Piece::TableRow)
            return;
        m_pages.back().push_back(*m_columnHeads);
        room -= m_columnHeads->height;
        for (const int heading : m_contexts[next.context]) {
            m_pages.back().push_back({Piece::TableLine, heading, m_blocks[heading].height});
            room -= m_blocks[heading].height;
        }
    };

    for (auto first = m_flow.begin(); first != m_flow.end();) {
        const auto last = std::find_if_not(first + 1, m_flow.end(),
                                           [](const Piece& piece) { return piece.keepsWithPrevious; });
        double together = 0;
        std::for_each(first, last, [&](const Piece& piece) { together += piece.height; });
        if (together > room && together < height && !m_pages.back().empty())
            turnPage(*first);
        // Pieces that no page could hold together are parted after all.
        for (; first != last; ++first) {
            // On an empty page a piece is placed even if it is too tall; turning again would only
            // leave a blank page.
            if (first->height > room && !m_pages.back().empty())
                turnPage(*first);
            m_pages.back().push_back(*first);
            room -= first->height;
        }
    }
    // Only the division needed these. Nothing can be added from here on, since append() and
    // enterGroup() count on a context being there.
    m_flow = {};
    m_contexts = {};
}

// Rows are laid out anew on each call, so a long report keeps no blocks for them.
Block Document::blockOf(const Piece& piece) const {
    return piece.kind == Piece::TableRow ? m_table.rowBlock(piece.index, piece.firstLine, piece.lines)
                                         : m_blocks[piece.index];
}

void Document::paint(QPainter& painter, int page) const {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.translate(pageMargin, pageMargin);
    // Fitted into its place from the top left corner with its proportions kept: 400 by 400 becomes
    // 180 by 180, and 400 by 100 becomes 320 by 80.
    if (m_showsLogo)
        painter.drawImage(
            QRectF({}, QSizeF(m_report.logo.size()).scaled(logoPlace.size(), Qt::KeepAspectRatio)),
            m_report.logo);
    m_header.paint(painter);
    painter.translate(0, m_header.height);

    double top = 0;
    for (const Piece& piece : m_pages.at(page)) {
        blockOf(piece).paint(painter);
        painter.translate(0, piece.height);
        top += piece.height;
    }
    // Skips what the pieces left free, so the footer stands at the same height on a page that is
    // not full.
    painter.translate(0, m_bodyHeight - top);
    footerOf(page).paint(painter);
    painter.restore();
}

void Document::print(QPrinter& printer) const {
    // The origin is then the corner of the paper; paint() adds the margin itself. Both settings
    // must be made before the painter begins.
    printer.setFullPage(true);
    printer.setPageOrientation(layout().orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                             : QPageLayout::Landscape);
    QList<int> pages;
    for (int page = 0; page < pageCount(); ++page) {
        if (printer.pageRanges().isEmpty() || printer.pageRanges().contains(page + 1))
            pages << page;
    }
    if (pages.isEmpty())
        throw Failure("The report has none of the chosen pages");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);

    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure("The report could not be printed, please check the printer setting");
    const QSizeF paper = printer.paperRect(QPrinter::DevicePixel).size();
    // The smaller ratio fits the whole page on the paper without distortion. Each paint() restores
    // the painter, so the scale holds for all pages.
    const double scale = std::min(paper.width() / pageSize().width(), paper.height() / pageSize().height());
    painter.scale(scale, scale);
    for (const int page : pages) {
        if (page != pages.front())
            printer.newPage();
        paint(painter, page);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Failure("The report could not be printed, please check the printer setting");
}

// The distance counts from the top edge of the page, margin included. With a header of 300, a
// distance of 450 lies 30 into the body. A border between two rows belongs to the lower one.
const Row* Document::rowAt(int page, double top) const {
    top -= pageMargin + m_header.height;
    for (const Piece& piece : m_pages.at(page)) {
        if (top >= 0 && top < piece.height && piece.kind == Piece::TableRow)
            return &m_whole.rows[piece.index];
        top -= piece.height;
    }
    return nullptr;
}

QList<QStringList> Document::texts(int page) const {
    QList<QStringList> lines;
    for (const Block& block : blocks(page))
        lines << block.texts();
    // Drops the gaps between bands, which have no texts.
    lines.removeAll(QStringList());
    return lines;
}

std::vector<Block> Document::blocks(int page) const {
    std::vector<Block> blocks{m_header};
    for (const Piece& piece : m_pages.at(page))
        blocks.push_back(blockOf(piece));
    blocks.push_back(footerOf(page));
    return blocks;
}

} // namespace qorb::report
