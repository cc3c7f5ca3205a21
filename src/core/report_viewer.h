#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QSpinBox;

namespace qorb {

class ReportViewers;
class Row;

namespace report {
class Document;
class PageView;
} // namespace report

/// A window of its own that shows one report. It lives until the user closes it.
class frmViewReport : public QWidget {
public:
    explicit frmViewReport(ReportViewers& viewers);

    /// Shows the document in front, in place of any earlier one.
    void view(std::unique_ptr<const report::Document> document, int zoom,
              std::function<void(const Row&)> onRowDoubleClicked = {});
    const report::Document& document() const;

private:
    QLayout* buildToolBar();
    void showPosition();
    void setUpPrinter();
    void print();

    ReportViewers& m_viewers;
    report::PageView* crViewer;
    QSpinBox* m_page;
    QSpinBox* m_zoom;
    QLabel* m_hint;
};

/// The open viewers of a workstation, and the printer that they share.
class ReportViewers {
public:
    ReportViewers();
    ~ReportViewers();
    Q_DISABLE_COPY_MOVE(ReportViewers)

    frmViewReport& newViewer();
    /// The one viewer that some reports take turns in.
    frmViewReport& sharedViewer();
    /// The oldest first.
    std::vector<frmViewReport*> open() const;

    QPrinter& printer();

private:
    std::vector<QPointer<frmViewReport>> m_viewers;
    QPointer<frmViewReport> m_shared;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace qorb
