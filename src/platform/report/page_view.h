#pragma once

#include "platform/report/document.h"

#include <QAbstractScrollArea>

namespace qorb::report {

/// Shows the pages of a document one under the other, and paints only those in view.
/// Page Down and Page Up turn a page, Home and End go to the ends, "+" and "-" zoom.
class PageView : public QAbstractScrollArea {
public:
    PageView();

    void setDocument(std::unique_ptr<const Document> document);
    const Document* document() const { return m_document.get(); }

    /// In percent of the size on paper.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);

    /// Counted from 0.
    int currentPage() const;
    void goToPage(int page);

    /// The page in view or the zoom has changed.
    std::function<void()> onMoved;
    std::function<void(const Row&)> onRowDoubleClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// Pixels to a tenth of a millimetre.
    double scale() const;
    QSize paperSize() const;
    /// From the top of one page to the top of the next.
    int pitch() const;
    QRect placeOf(int page) const;
    void updateScrollBars();

    std::unique_ptr<const Document> m_document;
    int m_zoom = 100;
};

} // namespace qorb::report
