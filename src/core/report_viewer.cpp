/*
 * Shows report documents in windows with a tool bar, and keeps track of those windows and of the
 * printer they share. The number boxes drive the page view, and its onMoved callback brings them
 * up to date through showPosition(), which blocks their signals so that the two do not drive each
 * other in a circle. A new window has no document: view() has to supply one before document() or
 * print() is used. A closed window deletes itself, and the list in ReportViewers notices through
 * its QPointers.
 */
#include "core/report_viewer.h"

#include "platform/forms/buttons.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"
#include "platform/report/page_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>

namespace qorb {
namespace {

QSpinBox* numberBox(const QString& name, const QString& purpose) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setAccessibleName(purpose);
    box->setToolTip(purpose);
    // Without this, typing 12 would go to page 1 on the way to page 12.
    box->setKeyboardTracking(false);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumHeight(26);
    return box;
}

} // namespace

frmViewReport::frmViewReport(ReportViewers& viewers)
    : m_viewers(viewers), crViewer(new report::PageView), m_page(numberBox("txtPage", "Page")),
      m_zoom(numberBox("txtZoom", "Zoom (+ and -)")),
      m_hint(new QLabel("Double click an account to see its ledger")) {
    setObjectName("frmViewReport");
    setWindowTitle("REPORT");
    // Closing destroys the window, so code that keeps a viewer needs a QPointer, as ReportViewers
    // has.
    setAttribute(Qt::WA_DeleteOnClose);
    // An open report does not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1024, 720);
    setWindowState(Qt::WindowMaximized);

    crViewer->setObjectName("crViewer");
    crViewer->onMoved = [this] { showPosition(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The boxes and the hint were made without a parent. They get this window as theirs here,
    // because the layout already belongs to it.
    layout->addLayout(buildToolBar());
    layout->addWidget(crViewer);

    new QShortcut(QKeySequence::Print, this, this, [this] { guarded(this, [this] { print(); }); });
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_F4)})
        new QShortcut(keys, this, this, [this] { close(); });
}

QLayout* frmViewReport::buildToolBar() {
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 6, 8, 6);
    bar->setSpacing(6);
    const auto addButton = [&](Button* button, void (frmViewReport::*action)()) {
        // A click leaves the focus in the page view, so the keys go on turning pages.
        button->setFocusPolicy(Qt::TabFocus);
        button->onClick([this, action] { guarded(this, [&] { (this->*action)(); }); });
        bar->addWidget(button);
    };
    // The page is a function, asked at each click, because the position and the document change
    // after the bar is built. Pages count from 0 here and from 1 in the box: in a document of 5
    // pages the last is 4. Previous on the first page asks for -1, so keeping within the document
    // is left to goToPage().
    const auto addPageButton = [&](const QString& name, const QString& file, const QString& purpose,
                                   const std::function<int()>& page) {
        auto* button = new QToolButton;
        button->setObjectName(name);
        button->setIcon(picture(file));
        button->setToolTip(purpose);
        button->setAccessibleName(purpose);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, page] { crViewer->goToPage(page()); });
        bar->addWidget(button);
    };

    addButton(new Button("cmdPrint", Picture::Print), &frmViewReport::print);
    bar->addSpacing(16);
    addPageButton("cmdFirstPage", "first-page", "First page (Home)", [] { return 0; });
    addPageButton("cmdPreviousPage", "previous-page", "Previous page (Page Up)",
                  [this] { return crViewer->currentPage() - 1; });
    bar->addWidget(m_page);
    addPageButton("cmdNextPage", "next-page", "Next page (Page Down)",
                  [this] { return crViewer->currentPage() + 1; });
    addPageButton("cmdLastPage", "last-page", "Last page (End)",
                  [this] { return document().pageCount() - 1; });
    bar->addSpacing(16);
    bar->addWidget(m_zoom);
    bar->addSpacing(16);
    bar->addWidget(m_hint, 1);
    bar->addStretch();
    addButton(new Button("cmdPrintSetting", Picture::Modify, "PRINTER SETTING"),
              &frmViewReport::setUpPrinter);

    m_hint->setWordWrap(true);
    m_page->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_page->setMinimumWidth(96);
    m_zoom->setRange(25, 400);
    m_zoom->setSingleStep(10);
    m_zoom->setSuffix(" %");
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) { crViewer->goToPage(page - 1); });
    connect(m_zoom, &QSpinBox::valueChanged, this, [this](int percent) { crViewer->setZoom(percent); });
    // The signal also comes when the focus leaves the box. The box no longer has it then, and the
    // focus stays where the user put it.
    for (QSpinBox* box : {m_page, m_zoom})
        connect(box, &QSpinBox::editingFinished, this, [this, box] {
            if (box->hasFocus()) // ended by Enter, after which the keys should turn pages again
                crViewer->setFocus();
        });
    return bar;
}

void frmViewReport::view(std::unique_ptr<const report::Document> document, int zoom,
                         std::function<void(const Row&)> onRowDoubleClicked) {
    m_hint->setVisible(static_cast<bool>(onRowDoubleClicked));
    // Replaced even when empty, or rows of the new document would open the subreport of the one
    // before.
    crViewer->onRowDoubleClicked = std::move(onRowDoubleClicked);
    crViewer->setDocument(std::move(document));
    crViewer->setZoom(zoom);
    crViewer->setFocus();

    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Needs a document to be set, as the pointer is followed without a test.
const report::Document& frmViewReport::document() const {
    return *crViewer->document();
}

void frmViewReport::showPosition() {
    // A shorter document can lower the value inside setRange() already, and the signal would then
    // send the page view to another page in the middle of the update.
    const QSignalBlocker quietPage(m_page);
    const QSignalBlocker quietZoom(m_zoom);
    const int pages = crViewer->document() ? document().pageCount() : 1;
    // The range comes before the value: after a report of 3 pages, page 7 of a longer one would
    // otherwise be cut to 3.
    m_page->setRange(1, pages);
    m_page->setSuffix(QString(" of %1").arg(pages));
    m_page->setValue(crViewer->currentPage() + 1);
    m_zoom->setValue(crViewer->zoom());
}

void frmViewReport::setUpPrinter() {
    // Where there is no printer the dialog insists on a file, and proposes one by this name.
    m_viewers.printer().setDocName(windowTitle());
    // The dialog works on the shared printer, so what is chosen here also holds for later prints
    // from the other viewers.
    QPrintDialog dialog(&m_viewers.printer(), this);
    dialog.setWindowTitle("PRINTER SETTING");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only chooses here; nothing is printed yet.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // The button is found by its label in Qt's own translation. If none matches, the dialog
        // stays as it is.
        if (button->text() == QPrintDialog::tr("&Print"))
            button->setText("&OK");
    }
    dialog.exec();
}

void frmViewReport::print() {
    QPrinter& printer = m_viewers.printer();
    printer.setDocName(windowTitle());
    // The shared printer still holds the page range of the last print, perhaps from another
    // report, so it is cleared before the dialog reads it.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, document().pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Hourglass hourglass;
    document().print(printer);
}

ReportViewers::ReportViewers() = default;

// The viewers have no parent and refer back to this object, so those still open must go before it
// does. For one already destroyed the pointer is null and delete does nothing.
ReportViewers::~ReportViewers() {
    for (const QPointer<frmViewReport>& viewer : m_viewers)
        delete viewer.data();
}

frmViewReport& ReportViewers::newViewer() {
    // Drops the entries of destroyed viewers, so the list does not grow with each report.
    std::erase(m_viewers, nullptr);
    return *m_viewers.emplace_back(new frmViewReport(*this));
}

frmViewReport& ReportViewers::sharedViewer() {
    // A closed window is hidden at once but deleted only later by the event loop, so a null test
    // alone could pick a window about to vanish. A minimized one does not count as hidden and is
    // used again.
    if (!m_shared || m_shared->isHidden())
        m_shared = &newViewer();
    return *m_shared;
}

std::vector<frmViewReport*> ReportViewers::open() const {
    std::vector<frmViewReport*> viewers;
    for (const QPointer<frmViewReport>& viewer : m_viewers) {
        if (viewer && !viewer->isHidden())
            viewers.push_back(viewer);
    }
    return viewers;
}

QPrinter& ReportViewers::printer() {
    // Made late, because asking the system for its printers takes time.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Set only when the printer is made, so a paper size chosen later in a dialog lasts.
        m_printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return *m_printer;
}

} // namespace qorb
