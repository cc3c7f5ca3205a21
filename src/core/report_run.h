#pragma once

#include "core/period.h"
#include "core/session.h"
#include "platform/report/formula.h"
#include "platform/report/layout.h"

namespace qorb {

enum class Viewer { New, Shared };

/// What a double click on a row shows, for a layout that has a subreport. Its title for that row becomes the
/// caption of its viewer.
struct SubreportRun {
    report::Layout layout;
    QString source;
    /// Whose report it is: without the right to this menu item a double click shows nothing.
    QString menuItem;
};

struct ReportRun {
    report::Layout layout;
    /// The view or table.
    QString source;
    /// Of the viewer window; without one it keeps its own.
    QString caption;
    /// Columns of the parameter row that the view reads. The company's name and address are written too.
    db::Record parameters;
    /// Written into SDate and EDate, and shown as the text objects DateFromText and DateToText.
    std::optional<Period> period;
    /// False when the formula alone selects the period: it is then only shown, and the run writes nothing.
    bool writesPeriod = true;
    /// Made with report::formula().
    QString formula;
    report::TextObjects texts;
    /// Fills a report work table, after the parameters are written and before the rows are read.
    std::function<void(db::Connection&)> prepare;
    /// A viewer for each word, which becomes its caption and the text object CopyText.
    QStringList copies;
    Viewer viewer = Viewer::New;
    std::optional<SubreportRun> subreport;
};

/// The subtitle of a layout whose run has a period.
inline const QString periodSubtitle = "From [DateFromText] to [DateToText]";

/// The standard report run: reads the rows and shows them in a viewer. When they cannot be read it throws,
/// and no viewer opens.
void runReport(Session& session, const ReportRun& run);

} // namespace qorb
