/*
 * Reads the rows of a report, fills in its texts and shows it in a viewer, or in turn for each
 * copy word. Control runs from runReport() through PrepareReport() and readRows() to show(), and a
 * double click on a row can start the same path again for the subreport. The rows are read once
 * per run, however many copies are shown.
 */
#include "core/report_run.h"

#include "core/database_book.h"
#include "core/gate.h"
#include "core/report_viewer.h"
#include "core/rights_table.h"
#include "platform/forms/messages.h"
#include "platform/report/document.h"

namespace qorb {
namespace {

Rows readRows(Session& session, const ReportRun& run) {
    db::Connection& db = session.db();
    const report::Selection selection = report::selection(run.source, run.formula, run.layout.order);
    const bool writesPeriod = run.period && run.writesPeriod;
    // A run with nothing to write reads directly, outside the Gate. A period that is only shown
    // counts as nothing to write.
    if (run.parameters.empty() && !writesPeriod && !run.prepare)
        return db.rows(selection.sql, selection.parameters);

    db::Record parameters = run.parameters;
    parameters.insert(parameters.end(),
                      {{"QTClientName", session.gClientName}, {"QTClientAddress", session.gClientAddress}});
    if (writesPeriod)
        parameters.insert(parameters.end(), {{"SDate", run.period->from}, {"EDate", run.period->to}});
    // One transaction, so that no other workstation's parameters come between.
    const Outcome<Rows> rows = Gate::write(session, {}, [&] {
        writeReportParameters(db, parameters);
        if (run.prepare)
            run.prepare(db);
        return db.rows(selection.sql, selection.parameters);
    });
    // A refused write becomes a Failure here, so it leaves runReport() by the same way as other
    // errors, before show() is reached.
    if (rows.refused())
        throw Failure(rows.refusal().message);
    return *rows;
}

/// Gives the layout its rows and the company header.
report::Report PrepareReport(Session& session, const ReportRun& run) {
    report::Report report{
        .layout = run.layout, .rows = std::make_shared<Rows>(readRows(session, run)), .texts = run.texts};
    report.texts.insert({{"QTClientName", session.gClientName},
                         {"QTClientAddress", session.gClientAddress},
                         {"QTClientPhone", session.gClientPhone},
                         {"QTClientEmail", session.gClientEmail},
                         {"QTClientSaleTaxNo", session.gClientSaleTaxNo},
                         {"QTClientNTN", session.gClientNTN}});
    if (run.period)
        report.texts.insert(
            {{"DateFromText", dateText(run.period->from)}, {"DateToText", dateText(run.period->to)}});
    if (run.layout.showsLogo)
        report.logo.load(session.programFolder + "/Logo.jpg");
    return report;
}

std::function<void(const Row&)> subreportOpener(Session& session, const ReportRun& run,
                                                frmViewReport& viewer) {
    // An empty function tells view() that rows cannot be opened, and view() then hides its hint.
    if (!run.subreport || !run.layout.subreport || !mayUse(session, run.subreport->menuItem))
        return {};
    // The subreport and the link are copied, because the run may be gone by the time of the double
    // click. The session and the viewer are held by reference and must still exist then.
    return
        [&session, &viewer, subreport = *run.subreport, link = run.layout.subreport->link](const Row& row) {
            guarded(&viewer, [&] {
                // For the source "Ledger" and the link "AccountNo" the formula text is
                // "{Ledger.AccountNo} = ?", with the row's value passed beside it. This run has no
                // period, parameters or prepare step, so it leaves the session's dates alone and
                // writes nothing.
                runReport(session, {.layout = subreport.layout,
                                    .source = subreport.source,
                                    .caption = subreport.layout.title({{&row, 1}, {}}),
                                    .formula = report::formula('{' + subreport.source + '.' + link + "} = ?",
                                                               {row[link]})});
            });
        };
}

void show(Session& session, const ReportRun& run, const report::Report& report, const QString& caption) {
    // Built before a viewer is chosen, so an error here leaves the viewers as they were.
    auto document = std::make_unique<const report::Document>(report);
    frmViewReport& viewer =
        run.viewer == Viewer::Shared ? session.viewers->sharedViewer() : session.viewers->newViewer();
    if (!caption.isEmpty())
        viewer.setWindowTitle(caption);
    viewer.view(std::move(document), session.gReportZoom, subreportOpener(session, run, viewer));
}

} // namespace

void runReport(Session& session, const ReportRun& run) {
    const Hourglass hourglass;
    if (run.period) {
        session.gDateFrom = run.period->from;
        session.gDateTo = run.period->to;
    }
    report::Report report = PrepareReport(session, run);
    if (run.copies.isEmpty())
        show(session, run, report, run.caption);
    // Several copies need Viewer::New: in the shared viewer each one would replace the one before.
    for (const QString& copyWord : run.copies) {
        report.texts["CopyText"] = copyWord;
        show(session, run, report, copyWord);
    }
}

} // namespace qorb
