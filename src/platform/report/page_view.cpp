/*
 * Lays the pages of a document in one vertical strip and draws the stretch that the scroll bars
 * and the zoom select. Nothing about positions is stored: scale, paper size, pitch and place are
 * worked out afresh from the zoom, the bars and the viewport. A new document, zoom or window size
 * goes through `updateScrollBars`, which ends in `scrollContentsBy`, where the repaint and the
 * `onMoved` call happen.
 */
#include "platform/report/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace qorb::report {
namespace {

// In screen pixels, so it stays the same at every zoom.
constexpr int gap = 16;
constexpr int zoomStep = 10;
constexpr QColor desk(112, 128, 125);

} // namespace

PageView::PageView() {
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PageView::setDocument(std::unique_ptr<const Document> document) {
    m_document = std::move(document);
    updateScrollBars();
    goToPage(0);
}

void PageView::setZoom(int percent) {
    // Measured in pages with the old pitch, before the zoom changes: at 1500 with a pitch of 1000
    // the view is 1.5 pages down, and stays so. The new range must be set before the value, since
    // the bar cuts a value to its range.
    const double position = static_cast<double>(verticalScrollBar()->value()) / pitch();
    m_zoom = std::clamp(percent, 25, 400);
    updateScrollBars();
    verticalScrollBar()->setValue(qRound(position * pitch()));
}

int PageView::currentPage() const {
    return m_document ? std::min((verticalScrollBar()->value() + gap) / pitch(), m_document->pageCount() - 1)
                      : 0;
}

void PageView::goToPage(int page) {
    if (m_document)
        verticalScrollBar()->setValue(std::clamp(page, 0, m_document->pageCount() - 1) * pitch());
}

double PageView::scale() const {
    constexpr double pixelsInInch = 96;
    // At 100 percent 25.4 mm take 96 pixels, so 100 mm take about 378.
    return m_zoom / 100.0 * pixelsInInch / (25.4 * millimetre);
}

QSize PageView::paperSize() const {
    return m_document ? (m_document->pageSize() * scale()).toSize() : QSize(0, 0);
}

int PageView::pitch() const {
    // The gap keeps this above zero without a document, and others divide by it.
    return paperSize().height() + gap;
}

QRect PageView::placeOf(int page) const {
    const int left =
        std::max((viewport()->width() - paperSize().width()) / 2, gap) - horizontalScrollBar()->value();
    return {{left, gap + page * pitch() - verticalScrollBar()->value()}, paperSize()};
}

void PageView::updateScrollBars() {
    // Far enough for the last page to come to the top, however small it is shown.
    const int pages = m_document ? m_document->pageCount() : 1;
    // With 3 pages, a pitch of 1000 and a viewport 600 high the range ends at 2000 + 416, which
    // shows the last page's foot and the gap below it.
    verticalScrollBar()->setRange(0,
                                  (pages - 1) * pitch() + std::max(0, pitch() + gap - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, paperSize().width() + 2 * gap - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The bars report only a changed value, but a new zoom or document needs painting even where
    // the value stays. So `onMoved` may come more than once for one change.
    scrollContentsBy(0, 0);
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desk);
    if (!m_document)
        return;
    for (int page = verticalScrollBar()->value() / pitch(); page < m_document->pageCount(); ++page) {
        const QRect place = placeOf(page);
        if (place.top() > viewport()->height())
            break;
        painter.fillRect(place.translated(2, 2), desk.darker(125));
        painter.fillRect(place, Qt::white);
        // Each page starts again from viewport coordinates; without this the shifts and scales
        // would add up.
        painter.save();
        painter.translate(place.topLeft());
        painter.scale(scale(), scale());
        m_document->paint(painter, page);
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*) {
    updateScrollBars();
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    if (onMoved)
        onMoved();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        // Not `goToPage`, which would stop at the top of the last page: here the bar's own maximum
        // is the limit, so the last page can be read to its foot.
        return verticalScrollBar()->setValue((currentPage() + 1) * pitch());
    case Qt::Key_PageUp:
        return goToPage(currentPage() - 1);
    case Qt::Key_Home:
        return goToPage(0);
    case Qt::Key_End:
        return verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return setZoom(m_zoom + zoomStep);
    case Qt::Key_Minus:
        return setZoom(m_zoom - zoomStep);
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::wheelEvent(QWheelEvent* event) {
    // Multiplied before dividing, so that part of a notch counts: a delta of 120 gives 10 percent,
    // one of 30 gives 2.
    if (event->modifiers() & Qt::ControlModifier)
        setZoom(m_zoom + event->angleDelta().y() * zoomStep / QWheelEvent::DefaultDeltasPerStep);
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const int page = (verticalScrollBar()->value() + point.y()) / pitch();
    // The division also finds a page for a click in the gap above it or on the desk beside it, so
    // the place itself is checked.
    if (!m_document || !onRowDoubleClicked || page >= m_document->pageCount() ||
        !placeOf(page).contains(point))
        return;
    if (const Row* row = m_document->rowAt(page, (point.y() - placeOf(page).top()) / scale()))
        onRowDoubleClicked(*row);
}

} // namespace qorb::report
