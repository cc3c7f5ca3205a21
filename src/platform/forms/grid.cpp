/*
 * Shows rows in a read-only table whose columns share out the width, and lets the user pick one.
 * The model holds columns and rows and changes them inside a reset; the view asks it for formatted
 * text. Double click, Enter and, where asked for, a single click all end in pick(), which hands a
 * copy of the row to the reaction. The popup version lays the same table over its form and returns
 * the focus to the control it was opened from before it passes the row on.
 */
#include "platform/forms/grid.h"

#include "platform/forms/form.h"
#include "platform/forms/theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>

#include <numeric>

namespace qorb {
namespace {

constexpr int lineHeight = 22;

} // namespace

class Grid::Model final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A reset makes the view drop its selection and current row, which is why showFocus() may have
    // to select one again.
    void reset(const std::function<void()>& change) {
        beginResetModel();
        change();
        endResetModel();
    }

    int totalWidth() const {
        return std::accumulate(columns.begin(), columns.end(), 0,
                               [](int sum, const GridColumn& column) { return sum + column.width; });
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const GridColumn& column = columns.at(index.column());
        if (role == Qt::TextAlignmentRole)
            return alignmentOf(column);
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        try {
            const QString text = formatted(rows.at(index.row())[column.field], column.format);
            // Qt wraps long tooltips only as rich text, hence the paragraph; escaping keeps a
            // value such as a<b readable as it stands.
            return role == Qt::ToolTipRole && !text.isEmpty() ? "<p>" + text.toHtmlEscaped() + "</p>" : text;
        } catch (const Failure& failure) { // painting is no place for a message box
            return failure.message();
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return columns.at(section).caption;
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return alignmentOf(columns.at(section));
        return {};
    }

    std::vector<GridColumn> columns;
    Rows rows;

private:
    // A column's own alignment wins; otherwise text and dates go left and the other formats right.
    // Heads and cells both ask here, so they line up.
    static int alignmentOf(const GridColumn& column) {
        const bool isNumber = column.format != Format::Text && column.format != Format::Date;
        const Qt::Alignment usual = isNumber ? Qt::AlignRight : Qt::AlignLeft;
        return ((column.alignment ? column.alignment : usual) | Qt::AlignVCenter).toInt();
    }
};

Grid::Grid(const QString& name, std::vector<GridColumn> columns, const QString& caption)
    : ControlOf(name), m_model(new Model(this)) {
    setModel(m_model);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Otherwise Tab would step through the cells instead of leaving the grid.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumHeight(5 * lineHeight);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);

    QHeaderView& header = *horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setSectionsClickable(false);
    header.setHighlightSections(false);
    header.setFixedHeight(lineHeight + 2);
    // Must be set before setCaption(), which takes the caption's font from the header.
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(11);
    header.setFont(bold);

    setColumns(std::move(columns));
    setCaption(caption);
    setRows({});
    connect(this, &QTableView::doubleClicked, this, &Grid::pick);
}

void Grid::setColumns(std::vector<GridColumn> columns) {
    m_model->reset([&] { m_model->columns = std::move(columns); });
    shareWidth();
    updateGeometry();
}

void Grid::setCaption(const QString& caption) {
    delete std::exchange(m_captionBar, nullptr);
    setAccessibleName(caption);
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(horizontalHeader()->font());
        paintBackground(*label, colours::tint, colours::deep);
        // A child added to a parent that is already visible stays hidden until it is shown.
        label->show();
        m_captionBar = label;
    }
    updateGeometries();
}

// Without rows or a pick reaction the grid is no Tab stop. That is decided here, so onPick() has
// to come before the rows.
void Grid::setRows(Rows rows) {
    m_model->reset([&] { m_model->rows = std::move(rows); });
    setFocusPolicy(m_model->rows.empty() || !m_pickReaction ? Qt::NoFocus : Qt::StrongFocus);
    shareWidth();
}

const Rows& Grid::rows() const {
    return m_model->rows;
}

void Grid::onPick(std::function<void(const Row&)> reaction) {
    m_pickReaction = std::move(reaction);
}

// Call it once for a grid: a second connection would pick twice for each click.
void Grid::pickOnClick() {
    connect(this, &QTableView::clicked, this, &Grid::pick);
}

void Grid::pick(const QModelIndex& index) {
    if (!index.isValid() || !m_pickReaction)
        return;
    const Row row = rows().at(index.row()); // a copy, because the reaction may replace the rows
    // The reaction is copied as well, because it may call onPick() and so replace the function
    // that is running.
    react({[&row, reaction = m_pickReaction] { reaction(row); }});
}

void Grid::pressEnter() {
    currentIndex().isValid() && m_pickReaction ? pick(currentIndex()) : Control::pressEnter();
}

void Grid::showFocus(bool focused) {
    // After a reset the current row is -1, which becomes 0, the first row. A selection that is
    // still there is kept.
    if (focused && !selectionModel()->hasSelection())
        selectRow(std::max(currentIndex().row(), 0));
}

QSize Grid::sizeHint() const {
    return {std::min(twips(m_model->totalWidth()) + 20, 840), 9 * lineHeight};
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    shareWidth();
}

// Each visible column takes its part of the room still left, so rounding loses no pixel: three
// equal columns in 100 pixels get 33, 33 and 34.
void Grid::shareWidth() {
    int room = viewport()->width();
    int shares = m_model->totalWidth();
    for (int index = 0; index < std::ssize(m_model->columns); ++index) {
        const int share = m_model->columns[index].width;
        setColumnHidden(index, share == 0);
        // Hidden columns add nothing to the shares; skipping them also avoids dividing by zero
        // once no shares are left.
        if (share == 0)
            continue;
        const int width = room * share / shares;
        setColumnWidth(index, width);
        room -= width;
        shares -= share;
    }
}

void Grid::updateGeometries() {
    // Setting the margins below can lead back here, so the nested call is cut off.
    if (m_placingCaption)
        return;
    const QScopedValueRollback placing(m_placingCaption, true);
    QTableView::updateGeometries();
    if (!m_captionBar)
        return;
    // Makes room above the column heads.
    QHeaderView& header = *horizontalHeader();
    // The base class has just made room for the heads alone. With heads of 24 and a caption of 22
    // the rows start 46 pixels below the frame, the heads directly above them and the caption on
    // top.
    setViewportMargins(0, header.height() + lineHeight, 0, 0);
    const QRect rowsArea = viewport()->geometry();
    header.setGeometry(rowsArea.left(), rowsArea.top() - header.height(), rowsArea.width(), header.height());
    m_captionBar->setGeometry(rowsArea.left(), frameWidth(), rowsArea.width(), lineHeight);
}

PopupGrid::PopupGrid(Form& form, const QString& name, std::vector<GridColumn> columns)
    : Grid(name, std::move(columns), "PRESS ENTER TO PICK A ROW, ESC TO GO BACK") {
    setParent(&form);
    // An explicit hide() keeps the list from appearing together with its form.
    hide();
    onKey(Qt::Key_Escape, [this] { dismiss(); });
    onLeave([this] { dismiss(); });
}

void PopupGrid::popUp(Control& origin, Rows rows, std::function<void(const Row&)> pickReaction) {
    m_origin = &origin;
    onPick([this, pickReaction = std::move(pickReaction)](const Row& row) {
        // The list closes first, so that the reaction starts with the focus back at the origin and
        // may move it or open the list again.
        dismiss();
        pickReaction(row);
    });
    setRows(std::move(rows));

    // In a form of 800 by 600 this gives 776 by 440: the width is held to the form less 24, the
    // height to the upper limit.
    QRect place({}, QSize(880, 440).boundedTo(parentWidget()->size() - QSize(24, 64)));
    place.moveCenter(parentWidget()->rect().center());
    setGeometry(place);
    // Shown before focus(), because a form gives the focus only to controls that are visible in
    // it.
    show();
    raise();
    focus();
}

void PopupGrid::dismiss() {
    // The focus goes back before hiding, or Qt would look for another control itself. When the
    // user is leaving the list, this call also counts as an objection and ends the move at the
    // origin.
    m_origin->focus();
    hide();
}

} // namespace qorb
