/*
 * Drives the report viewer by keys, mouse, buttons and print dialogs, and checks pages, zoom,
 * drill-down to ledgers, PDF output and error messages. The clerk opens reports from the menu
 * while the reader works inside a viewer; pages() points the reader at the newest one, so it has
 * to be called after a report opens and before the reader is used on it. Some tests show a plain
 * column of LINE texts, whose length sets the number of pages, and others use real reports on the
 * TradingYear figures.
 */
#include "core/report_run.h"
#include "platform/report/page_view.h"
#include "reports/trading_year.h"

#include <QDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Viewers : public TradingYear {
protected:
    /// The reader turns to the newest viewer.
    report::PageView& pages() {
        reader.workIn(*clerk.viewers().back());
        return reader.find<report::PageView>("crViewer");
    }

    /// A report of so many lines.
    void showLines(int count, Viewer viewer = Viewer::New) {
        // All the lines are the text of a single cell, repeated for each row of the source. The
        // print test finds exactly 250 of them, so it relies on tblConfig having one row.
        const auto words = [count](const report::Scope&) { return QString("LINE\n").repeated(count); };
        runReport(clerk.session, {.layout = {.name = "crLines", .columns = {report::text("TEXT", words)}},
                                  .source = "tblConfig",
                                  .viewer = viewer});
    }

    void turnWheel(int steps, Qt::KeyboardModifiers modifiers = {}) {
        // A positive angle means turning the wheel away from the user, so negative steps move down
        // the document. The event goes to the viewport, where a scroll area receives its mouse
        // input, and sendEvent delivers it before returning.
        QWheelEvent event({50, 50}, {50, 50}, {}, {0, steps * QWheelEvent::DefaultDeltasPerStep}, {},
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pages().viewport(), &event);
    }

    /// Scrolls to the account's line on the first page and double-clicks it.
    void doubleClickAccount(const QString& code) {
        report::PageView& view = pages();
        int top = 0;
        // Probes the left-open height one unit at a time; rowAt gives null where no row lies.
        const auto isOnAccount = [&] {
            const Row* row = view.document()->rowAt(0, top);
            return row && (*row)["PartyCode"].text() == code;
        };
        // Ends the search at the foot of the page if the account is not there. The assertion
        // leaves just this helper, so the calling test runs on.
        while (!isOnAccount())
            ASSERT_LT(++top, view.document()->pageSize().height());
        constexpr int deskAbovePage = 16;
        // Page units are tenths of a millimetre, 254 to the inch, and the zoom is in percent,
        // hence 25'400. The 20 aims 2 mm below the top of the row. At 100 % a top of 500 gives 520
        // * 9,600 / 25,400, about 196, plus 16 for the desk: 212.
        const int pixels = deskAbovePage + (top + 20) * view.zoom() * 96 / 25'400;
        // Scrolling to 100 pixels above the row puts it at height 100 in the viewport. Near the
        // top the scroll bar stops at 0, so the click position is worked out from the value it
        // really took.
        view.verticalScrollBar()->setValue(pixels - 100);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                           {view.viewport()->width() / 2, pixels - view.verticalScrollBar()->value()});
    }

    /// Names the file in the next print dialog and accepts it.
    void chooseFile(const QString& file) {
        // Has to be arranged before the click that opens the dialog, since the test gets no turn
        // while the dialog waits for an answer.
        messages.onNextDialog([this, file](QDialog& dialog) {
            Clerk(&dialog).photograph(dialog.windowTitle());
            Clerk(&dialog).find<QLineEdit>("filename").setText(folder.filePath(file));
            dialog.accept();
        });
    }

    QString textOf(const QString& file) const {
        QProcess reading;
        // The "-" sends the text to standard output. pdftotext ends each page with a form feed,
        // which lets a test count the pages.
        reading.start("pdftotext", {folder.filePath(file), "-"});
        reading.waitForFinished();
        return reading.readAllStandardOutput();
    }

    Clerk reader;
    const QTemporaryDir folder;
};
ON_BOTH_ENGINES(Viewers);

TEST_P(Viewers, KeysAndMouseTurnThePagesAndZoom) {
    showLines(250);
    const int last = pages().document()->pageCount();
    // The steps below need a page between the second and the last, and a fourth page to turn to at
    // the end.
    ASSERT_GE(last, 4);
    EXPECT_EQ(pages().zoom(), clerk.session.gReportZoom);
    const auto expectPage = [&](int page) {
        EXPECT_EQ(reader.text("txtPage"), QString("%1 of %2").arg(page).arg(last));
    };

    // Each key is paired with the page shown after it. Turning beyond either end stays where it
    // is, and zooming keeps the page. Plus and Minus cancel out, so the zoom is back at its first
    // value when the wheel is tried.
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_PageUp, 1},      {Qt::Key_PageDown, 2},      {Qt::Key_Plus, 2},         {Qt::Key_End, last},
        {Qt::Key_PageDown, last}, {Qt::Key_PageUp, last - 1}, {Qt::Key_Minus, last - 1}, {Qt::Key_Home, 1}};
    for (const auto& [key, page] : keys) {
        reader.press(key);
        expectPage(page);
    }
    const std::pair<QString, int> buttons[] = {{"cmdNextPage", 2},
                                               {"cmdLastPage", last},
                                               {"cmdNextPage", last},
                                               {"cmdPreviousPage", last - 1},
                                               {"cmdFirstPage", 1}};
    for (const auto& [button, page] : buttons) {
        reader.click(button);
        expectPage(page);
    }
    for (int turn = 0; turn < 3; ++turn)
        turnWheel(-4);
    expectPage(2);

    // Two steps with Ctrl held add 20, which is 10 percentage points a step.
    turnWheel(2, Qt::ControlModifier);
    EXPECT_EQ(reader.text("txtZoom"), QString("%1 %").arg(clerk.session.gReportZoom + 20));
    reader.fill("txtZoom", "25\n");
    EXPECT_EQ(pages().zoom(), 25);
    reader.fill("txtPage", "3\n");
    reader.press(Qt::Key_PageDown);
    // currentPage() counts from 0 while the box counts from 1: entering 3 gives index 2, and Page
    // Down makes it 3.
    EXPECT_EQ(pages().currentPage(), 3) << "The keys turn the pages again once a number has been entered";
}

TEST_P(Viewers, ADoubleClickOnAnAccountShowsItsWholeLedger) {
    for (const char* menuItem : {"mnuPPBalanceSheet", "mnuChartOfAccountByAccount"}) {
        clerk.choose(menuItem);
        // Entered after the report was opened, so the ledger shows it only if the double-click
        // reads the database anew. The two rounds add JV 6 and JV 7, taking 600.50 down to 590.50.
        addVoucher("JV", day(1, 4), paper, beta, 5, "MEANWHILE");
        doubleClickAccount(paper);
        EXPECT_EQ(clerk.printed().caption, "LEDGER OF ACCOUNT: PAPER HOUSE");
    }
    // Two reports and the ledger opened from each.
    EXPECT_THAT(clerk.viewers(), SizeIs(4));
    EXPECT_THAT(body(clerk.printed()), ElementsAre("01/01/2000|OPENING BALANCE|500.00|500.00 CR",
                                                   "15/03/2026|JV 3|LUNCH|100.50|600.50 CR",
                                                   "01/04/2026|JV 6|MEANWHILE|5.00|595.50 CR",
                                                   "01/04/2026|JV 7|MEANWHILE|5.00|590.50 CR",
                                                   "TOTAL AND CLOSING BALANCE|10.00|600.50|590.50 CR"));

    // The one case in which the view has an opening balance, which is the sum of rows that it lists.
    setOpening({"10-10-000", "CAPITAL"}, {QDate(1899, 1, 1), -70});
    print("mnuTrialBalance");
    pages();
    reader.photograph("frmViewReport");
    doubleClickAccount("10-10-000");
    EXPECT_EQ(body(clerk.printed()).back(), "TOTAL AND CLOSING BALANCE|0.00|70.00|70.00 CR");
}

TEST_P(Viewers, ThePrintDialogWritesThePdfThatThePrinterSettingChose) {
    showLines(250);
    const int pageCount = pages().document()->pageCount();
    chooseFile("chosen.pdf");
    // Accepting the settings dialog stores the file name without printing. A rejected print dialog
    // writes nothing either, and the last one is accepted without naming a file, so chosen.pdf can
    // come only from the stored setting.
    reader.click("cmdPrintSetting");
    EXPECT_FALSE(QFile::exists(folder.filePath("chosen.pdf")));

    messages.onNextDialog([](QDialog& dialog) { dialog.reject(); });
    reader.click("cmdPrint");
    EXPECT_FALSE(QFile::exists(folder.filePath("chosen.pdf")));

    messages.onNextDialog([](QDialog& dialog) { dialog.accept(); });
    reader.press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(textOf("chosen.pdf").count("LINE"), 250);
    EXPECT_EQ(textOf("chosen.pdf").count('\f'), pageCount);

    clerk.choose("mnuChartOfAccountByName");
    pages();
    chooseFile("across.pdf");
    reader.click("cmdPrint");
    EXPECT_TRUE(textOf("across.pdf").contains("SALES TAX NO"));
    EXPECT_TRUE(textOf("across.pdf").contains("TRAVELING EXPENSES"));
}

TEST_P(Viewers, EachRunGetsAViewerOfItsOwnUnlessItAsksForTheSharedOne) {
    showLines(1);
    showLines(250, Viewer::Shared);
    pages().goToPage(2);
    showLines(150, Viewer::Shared);
    EXPECT_THAT(clerk.viewers(), SizeIs(2));
    // The shared viewer is filled again and starts at page 1, although it had been turned to
    // another page.
    EXPECT_EQ(reader.text("txtPage"), QString("1 of %1").arg(clerk.printed().pages));

    reader.press(Qt::Key_Escape);
    EXPECT_THAT(clerk.viewers(), SizeIs(1));
    EXPECT_EQ(clerk.printed().pages, 1);
    // Escape closed the shared viewer, so the next run that asks for it has to open a new one.
    showLines(1, Viewer::Shared);
    EXPECT_THAT(clerk.viewers(), SizeIs(2));
}

TEST_P(Viewers, TheLogoIsPrintedWhenThereIsOneThatCanBeRead) {
    clerk.session.programFolder = folder.path();
    const auto showsLogo = [&] {
        const QImage shown = pages().viewport()->grab().toImage();
        for (int x = 0; x < shown.width(); ++x) {
            // Looks for red along one row of pixels. JPEG does not keep colours exactly, so limits
            // are used instead of equality; white paper fails on its high green.
            if (const QColor colour = shown.pixelColor(x, 80); colour.red() > 200 && colour.green() < 50)
                return true;
        }
        return false;
    };
    QFile spoilt(folder.filePath("Logo.jpg"));
    ASSERT_TRUE(spoilt.open(QFile::WriteOnly));
    spoilt.write("no picture");
    spoilt.close();
    clerk.choose("mnuPPBalanceSheet");
    EXPECT_FALSE(showsLogo());

    QImage logo(200, 200, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(spoilt.fileName()));
    clerk.choose("mnuPPBalanceSheet");
    EXPECT_TRUE(showsLogo());
    print("mnuBalanceSheetSingleDate", {}, {}, "cmdBalanceSheet");
    EXPECT_FALSE(showsLogo());
}

TEST_P(Viewers, DataThatCannotBeReadShowsTheCauseInsteadOfAPage) {
    // The sheet must be open before the views go, because the double-click needs a page to land
    // on.
    clerk.choose("mnuPPBalanceSheet");
    db.execute("DROP VIEW LedgerLink");
    db.execute("DROP VIEW BalanceSheet");
    doubleClickAccount(paper);
    // Case is ignored because PostgreSQL folds unquoted names to lower case.
    EXPECT_THAT(messages.take().filter("LedgerLink", Qt::CaseInsensitive), SizeIs(1));
    clerk.choose("mnuPPBalanceSheet");
    EXPECT_THAT(messages.take().filter("BalanceSheet", Qt::CaseInsensitive), SizeIs(1));

    db.execute("DELETE FROM tblQTClientInfo");
    clerk.choose("mnuRecoveryReports");
    clerk.click("cmdPrint");
    EXPECT_THAT(messages.take().filter("parameters"), SizeIs(1));
    // Just the sheet from the start is left: none of the three failures may leave a viewer behind,
    // nor a waiting cursor.
    EXPECT_THAT(clerk.viewers(), SizeIs(1));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qorb::test
