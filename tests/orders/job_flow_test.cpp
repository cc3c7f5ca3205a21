/*
 * Drives the order, job card, challan, invoice and report windows through a simulated clerk and
 * compares printed lines, messages and stored rows with expected values. Some tests type whole
 * documents through the windows; others put rows straight into the database, mostly in one
 * transaction, and then run a report over them. Reading goes through the fixture's helpers: one
 * filters the text lines of the newest report, another rebuilds its table from the painted blocks,
 * and a third adds up a column of that table. They look at the newest report, so a report has to
 * be run before it is read. The seeded tests keep their own model of the documents and work out
 * the expected figures from it, apart from the report.
 */
#include "core/report_run.h"
#include "core/report_viewer.h"
#include "orders/challan_book.h"
#include "orders/challan_layouts.h"
#include "orders/order_book.h"
#include "orders/order_layouts.h"
#include "orders/orders_fixture.h"
#include "orders/services_book.h"
#include "orders/status_layouts.h"
#include "platform/report/document.h"
#include "support/layout_checks.h"

#include <QRegularExpression>

#include <map>
#include <random>
#include <set>

namespace qorb::test {
namespace {

// The fixture adds two ways to read a report. Text lines are enough where the whole line is known,
// but they leave out blank cells: a second delivery prints as
// "CARTON|SI-1|2|20/07/2026|D-1|GE-2|1,500", with nothing to show that the ordered quantity is
// missing. Tests that need to know which column a figure stands in use the table rows instead.
class JobFlow : public OrdersTest {
protected:
    /// The lines of the newest report that match the pattern.
    QStringList printed(const QString& pattern) {
        // The pattern may match anywhere in a line and is case sensitive. An unescaped bar
        // separates alternatives, so "CARTON|TOTAL" finds lines with either word; a bar between
        // two printed cells has to be written as "\\|" in the test. Use ^ and $ where a longer
        // line would match too.
        return clerk.printed().lines.filter(QRegularExpression(pattern));
    }
    // Moves on with Tab until the control has the focus, so a test need not count the boxes in
    // between. It gives up after 20 steps without failing by itself; a control that is not reached
    // shows up in the test's later expectations.
    void tabTo(const QString& control) {
        for (int steps = 0; steps < 20 && clerk.focused() != control; ++steps)
            clerk.type("\t");
    }

    using Cells = std::map<QString, QString>;

    /// The rows of the newest report's table, each cell under the caption of its column, as they are painted
    /// on the pages; total lines are left out.
    std::vector<Cells> printedRows() {
        clerk.printed(); // its figures checked, and kept as a picture
        // The report just checked is the last viewer opened. Its document gives both the column
        // captions and the painted blocks, so the cells below are matched against the layout that
        // really produced them.
        const report::Document& document = clerk.viewers().back()->document();
        QStringList captions;
        for (const report::Column& column : document.layout().columns)
            captions << column.caption;
        // A cell that was wrapped over several lines is joined with blanks, so its text does not
        // depend on the column width. Wrapped captions are joined in the same way and can then be
        // compared with the layout's own.
        const auto texts = [](const report::Block& block) {
            QStringList cells;
            for (const report::Block::Words& words : block.words)
                cells << words.lines.join(' ');
            return cells;
        };
        std::vector<Cells> rows;
        for (int page = 0; page < document.pageCount(); ++page) {
            // Starts empty on each page: rows are accepted only after the caption line has been
            // met on that page. A page that failed to repeat its captions would therefore lose its
            // rows here, and the test's expected rows or sums would not be met.
            std::vector<double> lefts;
            for (const report::Block& block : document.blocks(page)) {
                // The caption line is known by its texts, and the left edges of its words then
                // become the measure for the rows beneath it. Once the edges are known this test
                // is skipped for the rest of the page.
                if (lefts.empty() && texts(block) == captions) {
                    for (const report::Block::Words& words : block.words)
                        lefts.push_back(words.place.left());
                    continue;
                }
                // A block is a table row only if it has one group of words for each column and
                // each group starts exactly at its caption's left edge. Party headings, total
                // lines and page texts fail on the number of groups or on their places. Because a
                // blank cell still has its group, a row with blanks passes and keeps its columns
                // apart.
                if (lefts.empty() || block.words.size() != lefts.size() ||
                    !std::ranges::equal(block.words, lefts, {},
                                        [](const auto& words) { return words.place.left(); }))
                    continue;
                // The row is filed by caption, so tests ask for "DELIVERED" and not for a
                // position. Captions have to be unique within a layout, or a later column would
                // overwrite an earlier one.
                Cells& row = rows.emplace_back();
                for (qsizetype column = 0; column < captions.size(); ++column)
                    row[captions[column]] = texts(block)[column];
            }
        }
        return rows;
    }

    // The namespace has to be named: inside the class the plain name finds this member, which
    // takes no document, and not the free function that does the check.
    void expectRoomForEveryWord() { test::expectRoomForEveryWord(clerk.viewers().back()->document()); }

    /// The sum of the column's printed quantities for each text of another column.
    static std::map<QString, qint64> sums(const std::vector<Cells>& rows, const QString& by,
                                          const QString& column) {
        // Totals are kept by the text of the other column, in a map that compares directly with
        // the expected map of a test.
        std::map<QString, qint64> sums;
        for (const Cells& row : rows) {
            // A blank figure adds no entry at all, not even a zero. The expected maps are built in
            // the same way, so an item without any invoice is missing on both sides and the two
            // compare equal. A caption that the report lacks makes at() throw, which fails the
            // test.
            if (const QString& figure = row.at(column); !figure.isEmpty())
                sums[row.at(by)] += QString(figure).remove(',').toLongLong();
        }
        return sums;
    }
};
ON_BOTH_ENGINES(JobFlow);

// Follows one order through the windows in the order in which a clerk meets them, and each step
// relies on the rows saved by the one before: the job card and the challans look up PO-77, and the
// status reports bring order, challans and invoice together.
TEST_P(JobFlow, OneJobGoesFromOrderToTwoDeliveriesByKeyboard) {
    clerk.choose("mnuEnterPurchaseOrder");
    // Enter moves from box to box, and an extra Enter leaves a box as proposed. The empty one
    // after 5000 accepts the unit, which is why the order prints PCS; the second line types its
    // own unit, ROLL. The typing is in lower case although capitals are expected on paper, and
    // "alp" is enough to find ALPHA MILLS.
    clerk.type("\n\npo-77\n01072026\nalp\ncarton\nsi-1\nd-1\n5000\n\n12.35\n\n");
    clerk.type("label\nsi-2\nd-2\n333\nroll\n0.125");
    clerk.photograph("frmPurchaseOrder");
    // The photograph is taken while the second line is still in its boxes; these Enters then save
    // it. The 1 is the number of the order to be printed, which the first order in an empty book
    // receives.
    clerk.type("\n\n\n\n\n1");
    tabTo("cmdPrint");
    clerk.type("\n");
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved, lineSaved));
    // The amounts keep the decimals that they need: 5,000 x 12.35 = 61,750.00 and 333 x 0.125 =
    // 41.625, so the total is 61,791.625 and is not rounded to two places.
    EXPECT_THAT(printed("ALPHA|SI-|TOTAL"),
                ElementsAre("CUSTOMER|ALPHA MILLS|ORDER|P.O. #|1|Date|01/07/2026|Party P.O. #|PO-77",
                            "1|CARTON|SI-1 D-1|5,000|PCS|12.35|61,750.00",
                            "2|LABEL|SI-2 D-2|333|ROLL|0.125|41.625", "TOTAL|61,791.625"));

    clerk.choose("mnuEnterJobCard");
    clerk.type(
        "\n02072026\n03072026\nalp\npo\n\ncarton\nart card\n23x36\n5000 + 200\n11x18\n4 colour\nsolna\n"
        "own\nnew\nctp\nold\nno\nmatt\npasting\nurgent");
    clerk.photograph("frmJobCard");
    clerk.type("\n\n\n");
    // Only the job card's message is expected here, because the earlier take() has already removed
    // those of the order. A take() left out would make the next list too long.
    EXPECT_THAT(messages.take(), ElementsAre("i: Job Card detail has saved successfully"));
    // The quantity of a job card is free text: "5000 + 200" is printed as it was typed, neither
    // added up nor given separators.
    EXPECT_THAT(
        printed("ALPHA|CARTON|SOLNA"),
        ElementsAre("CUSTOMER|ALPHA MILLS|Party P.O. #|PO-77|P.O. date|01/07/2026|"
                    "CARD|Job card #|1|Date|02/07/2026|Issue date|03/07/2026",
                    "JOB|Job detail|CARTON|Quantity|5000 + 200|Paper / board|ART CARD|Paper size|23X36|"
                    "Cutting size|11X18",
                    "PROCESSES|Design|OWN|Positive|NEW|Plate|CTP|Machine|SOLNA|Printing|4 COLOUR|Bleach|NO|"
                    "Lamination|MATT|Die|OLD|Other process|PASTING|Status|URGENT"));

    clerk.choose("mnuEnterDeliveryChallan");
    // The first challan delivers 3,000 of the 5,000 ordered. The 1 picks the first line of the
    // order by its number, so the description is not typed at all.
    clerk.type("\n\n\n10072026\nalp\npo\n1\n\nge-1\n\n30\n3000\n\n\n");
    clerk.choose("mnuEnterDeliveryChallan");
    // The second challan leaves party, order and item to the proposals of the window by plain
    // Enters, and its printed form below must still name ALPHA MILLS, PO-77 and CARTON. Only the
    // date, the gate entry, the cartons and the quantity are new.
    clerk.type("\n\n\n20072026\n\n\n\n\nge-2\n\n15\n1500");
    clerk.photograph("frmDeliveryChallan");
    clerk.type("\n\n\n\n\n\n\n1");
    tabTo("cmdPrint");
    clerk.type("\n");
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved, lineSaved));
    EXPECT_THAT(printed("ALPHA|CARTON"),
                ElementsAre("DELIVERED TO|ALPHA MILLS|Account|18-10-001|CHALLAN|Challan #|2|Date|20/07/2026|"
                            "G.E. # / Bilty #|GE-2|No. of cartons|15",
                            "1|CARTON|PO-77|D-1|1,500|Pcs"));
    EXPECT_EQ(printed("DELIVERY CHALLAN\\|ORIGINAL").size(), 1);

    clerk.choose("mnuViewPurchaseOrderStatusReport");
    clerk.type("\nalp\n\n01072026\n01072026\n\n\n\n");
    clerk.photograph("frmPartyPO");
    // The ordered quantity stands on the first delivery of an order line only, so that the column
    // adds up to 5,000 and not 10,000. A total line follows where a line has several deliveries,
    // here 3,000 + 1,500 = 4,500; LABEL has none and gets neither delivery nor total.
    EXPECT_THAT(printed("PO-77|SI-|TOTAL"),
                ElementsAre("P.O. # PO-77 of 01/07/2026", "CARTON|SI-1|5,000|1|10/07/2026|D-1|GE-1|3,000",
                            "CARTON|SI-1|2|20/07/2026|D-1|GE-2|1,500", "TOTAL OF CARTON|5,000|4,500",
                            "LABEL|SI-2|333"));
    EXPECT_EQ(printed("Trading title: KORVELS").size(), 1);

    // The invoice is written straight to the table and bills the first challan alone. JobNo
    // carries the demand number that the challan line has, D-1, and no ChallanSrNo is given, so
    // the report has to pair the two by what the invoice quotes. The second challan must therefore
    // print without invoice columns.
    db.insert("tblInvoice", {{"InvoiceNo", 41},
                             {"InvoiceDate", QDate(2026, 7, 11)},
                             {"TitleName", "KORVELS"},
                             {"PartyName", "ALPHA MILLS"},
                             {"ChallanNo", "1"},
                             {"JobNo", "D-1"},
                             {"Description", "CARTON"},
                             {"Quantity", 3000}});
    clerk.choose("mnuViewDeliveryInvoiceStatusReport");
    clerk.type("\n\n\n10072026\n20072026\n\n");
    clerk.photograph("frmStatusReport");
    EXPECT_THAT(printed("CARTON"),
                ElementsAre("1|10/07/2026|ALPHA MILLS|PO-77|CARTON|3,000|41|11/07/2026|3,000",
                            "2|20/07/2026|ALPHA MILLS|PO-77|CARTON|1,500"));
    EXPECT_EQ(printed("Trading title: KORVELS").size(), 1);
}

// The two order lines have the same description, so a lookup by description would give the first
// line's demand number and price to both. The test follows the picked number from order to
// challan, from challan to invoice, and on to both status reports.
TEST_P(JobFlow, ALinePickedByItsNumberProposesItsOwnValuesThroughToTheStatusReports) {
    // An order of two equal items on two demand numbers, at two prices.
    clerk.choose("mnuEnterPurchaseOrder");
    clerk.type("\n\npo-5\n01072026\nalp\ncarton\nsi-1\ndm-24\n5000\n\n12.35\n\n");
    clerk.type("carton\nsi-2\ndm-85\n1000\n\n14\n\n");
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved, lineSaved));

    // One challan delivers the first order line twice and the second once, each picked by its number.
    clerk.choose("mnuEnterDeliveryChallan");
    clerk.type("\n\n\n10072026\nalp\npo\n");
    ASSERT_THAT(clerk.items("cmbDescSrNo"), ElementsAre("1 - CARTON", "2 - CARTON"));
    // Delivers one line and returns the demand number that the window proposed for the pick. It
    // expects the focus to be on the line number when it starts, and puts it back there before it
    // ends, so that calls can follow one another.
    const auto deliver = [&](const QString& pick, const QString& quantity) {
        clerk.type(pick + "\n\n\n");
        // This has to be an EXPECT: the ASSERT macros leave a function with a plain return, which
        // does not compile in a lambda that returns a value.
        EXPECT_EQ(clerk.focused(), "cmbDemandNo");
        // Read before the quantity is entered, since the Enters that follow save the line and the
        // boxes then serve the next one.
        const QString demand = clerk.text("cmbDemandNo");
        clerk.type("\n\n" + quantity + "\n\n\n");
        clerk.press(Qt::Key_Backtab, Qt::ShiftModifier); // from the description back to its number
        return demand;
    };
    // Picking 1 twice and then 2 shows that the proposal follows the number on each pick, and that
    // an order line can be picked again after it has been partly delivered.
    EXPECT_EQ(deliver("1", "1500"), "DM-24");
    EXPECT_EQ(deliver("1", "2000"), "DM-24");
    EXPECT_EQ(deliver("2", "500"), "DM-85");
    clerk.photograph("frmDeliveryChallanSecondLine");
    EXPECT_THAT(messages.take(), ElementsAre(lineSaved, lineSaved, lineSaved));
    EXPECT_THAT(query("SELECT Description, DemandNo, Quantity FROM tblDeliveryChallan ORDER BY SrNo"),
                ElementsAre("CARTON|DM-24|1500", "CARTON|DM-24|2000", "CARTON|DM-85|500"));

    // One invoice bills the challan's three lines, each picked by its number, by Enter alone.
    clerk.choose("mnuEnterInvoice");
    clerk.type("\n15072026\n\ncartons\n\n\n\n\nalp\npo\n1\n\n");
    // In the invoice window the numbers count the lines of the challan, not those of the order, so
    // three entries are offered here where the challan window offered two.
    ASSERT_THAT(clerk.items("cmbDescSrNo"), ElementsAre("1 - CARTON", "2 - CARTON", "3 - CARTON"));
    QStringList proposed;
    for (const char* pick : {"1", "2", "3"}) {
        clerk.type(QString(pick) + "\n\n\n\n");
        EXPECT_EQ(clerk.focused(), "cmbDemandNo");
        // Quantity and rate come from different documents: 1500, 2000 and 500 are the challan
        // lines' quantities, while 12.35 and 14 are the prices of the order lines behind DM-24 and
        // DM-85. They are noted before the Enters that save the item.
        proposed << clerk.text("cmbDemandNo") + "|" + clerk.text("txtQuantity") + "|" + clerk.text("txtRate");
        if (QString(pick) == "2")
            clerk.photograph("frmInvoiceSecondLine");
        clerk.type("\n\n\n\n\n");
    }
    EXPECT_THAT(proposed, ElementsAre("DM-24|1500|12.35", "DM-24|2000|12.35", "DM-85|500|14"));
    // The items are saved one at a time by Enter, and the invoice itself is saved last by this
    // button, hence three item messages followed by one for the invoice.
    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(),
                ElementsAre("i: Invoice Item has saved successfully",
                            "i: Invoice Item has saved successfully",
                            "i: Invoice Item has saved successfully", "i: Invoice has saved successfully"));
    EXPECT_THAT(
        query("SELECT ChallanNo, Description, JobNo, Quantity, Rate FROM tblInvoice ORDER BY SrNo"),
        ElementsAre("1|CARTON|DM-24|1500|12.35", "1|CARTON|DM-24|2000|12.35", "1|CARTON|DM-85|500|14"));

    clerk.choose("mnuViewPurchaseOrderStatusReport");
    clerk.type("\nalp\n\n01072026\n01072026\n\n\n\n");
    // The deliveries fall to the order line with their demand number: 1,500 + 2,000 = 3,500
    // against the 5,000 of DM-24, and 500 against the 1,000 of DM-85. The second order line has a
    // single delivery, so no total is printed for it.
    EXPECT_THAT(printed("CARTON"),
                ElementsAre("CARTON|SI-1|5,000|1|10/07/2026|DM-24|1,500",
                            "CARTON|SI-1|1|10/07/2026|DM-24|2,000", "TOTAL OF CARTON|5,000|3,500",
                            "CARTON|SI-2|1,000|1|10/07/2026|DM-85|500"));
    clerk.choose("mnuViewDeliveryInvoiceStatusReport");
    clerk.type("\n\n\n10072026\n10072026\n\n");
    EXPECT_THAT(printed("CARTON"),
                ElementsAre("1|10/07/2026|ALPHA MILLS|PO-5|CARTON|1,500|1|15/07/2026|1,500",
                            "1|10/07/2026|ALPHA MILLS|PO-5|CARTON|2,000|1|15/07/2026|2,000",
                            "1|10/07/2026|ALPHA MILLS|PO-5|CARTON|500|1|15/07/2026|500"));
}

// The two challan lines agree in order, item and demand number and differ only in quantity, so
// what an invoice quotes cannot tell them apart. Only the stored line number can, and the second
// line is picked because a search for the first match would give the wrong one.
TEST_P(JobFlow, AnInvoiceLinePickedByItsNumberBillsThatChallanLineInTheStatus) {
    addLine("tblPurchaseOrder",
            {{"PartyPONo", "PO-5"}, {"Description", "TRAY"}, {"Quantity", 5000}, {"UnitPrice", 2}});
    for (const int quantity : {2000, 3000})
        addLine("tblDeliveryChallan", {{"DeliveryChallanNo", 1},
                                       {"PONo", "PO-5"},
                                       {"Description", "TRAY"},
                                       {"DemandNo", "D-1"},
                                       {"Quantity", quantity}});
    clerk.choose("mnuEnterInvoice");
    clerk.type("\n15072026\n\ntrays\n\n\n\n\nalp\npo\n1\n\n");
    ASSERT_THAT(clerk.items("cmbDescSrNo"), ElementsAre("1 - TRAY", "2 - TRAY"));
    clerk.type("2\n\n\n\n");
    EXPECT_EQ(clerk.text("txtQuantity"), "3000");
    clerk.type("\n\n\n\n\n");
    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(),
                ElementsAre("i: Invoice Item has saved successfully", "i: Invoice has saved successfully"));
    // The invoice columns stand on the line of 3,000 and are missing on the line of 2,000. The
    // date of 01/07/2026 is the one that the fixture gives to lines added without a date.
    const QStringList billed{"1|01/07/2026|ALPHA MILLS|PO-5|TRAY|2,000",
                             "1|01/07/2026|ALPHA MILLS|PO-5|TRAY|3,000|1|15/07/2026|3,000"};
    // Opens the report anew on each call, so that the same expectation can be held against it
    // before and after the invoice is changed.
    const auto status = [&] {
        clerk.choose("mnuViewDeliveryInvoiceStatusReport");
        clerk.type("\n\n\n01072026\n01072026\n\n");
        return printed("TRAY");
    };
    EXPECT_EQ(status(), billed);

    // Changed and saved again, it still bills the line that was picked.
    clerk.choose("mnuModifyInvoice");
    clerk.type("1\n15072026\nkorvels\n\n\n");
    EXPECT_EQ(clerk.text("cmbDescSrNo"), "2 - TRAY");
    clerk.fill("txtRate", "4");
    clerk.click("cmdModify");
    clerk.click("cmdModifyInvoice");
    EXPECT_EQ(messages.take().back(), "i: Invoice has modified successfully");
    // The changed rate is stored while the challan line number stays 2. The status report prints
    // no rates, so it has to come out exactly as before.
    EXPECT_THAT(query("SELECT Quantity, Rate, ChallanSrNo FROM tblInvoice"), ElementsAre("3000|4|2"));
    EXPECT_EQ(status(), billed);
}

/// Seeded challans with runs of equal lines, and invoices that bill some of their lines, each picked by its
/// number: every challan line is printed with the invoice line that picked it, and no other.
TEST_P(JobFlow, EachPickedChallanLineIsReportedWithItsOwnInvoiceLine) {
    // The seed is fixed and the generator's raw numbers are used, which the C++ standard
    // prescribes exactly, so a failure comes back with the same data. The library's distributions
    // may differ from one compiler to another.
    std::mt19937 random(34);
    const auto upTo = [&random](int count) { return static_cast<int>(random() % count); };
    QStringList expected;
    int invoice = 0;
    // The rows are written in one transaction, which spares a commit for each of them and lets the
    // report see the book only when it is complete.
    TestWriter::transaction(db, [&] {
        for (int challan = 1; challan <= 30; ++challan) {
            const QString item = upTo(2) ? "TRAY" : "LABEL";
            // Two to four lines with the same order, item and demand number. Their quantities are
            // 500 to 3,000 in steps of 500, so that some lines are equal in that as well and only
            // their row number tells them apart.
            for (int line = 2 + upTo(3); line > 0; --line) {
                const qint64 delivered = qint64{500} * (1 + upTo(6));
                addLine("tblDeliveryChallan", {{"DeliveryChallanNo", challan},
                                               {"PONo", "PO-1"},
                                               {"Description", item},
                                               {"DemandNo", "D-1"},
                                               {"Quantity", delivered}});
                // The row ends with a bar even if nothing is billed. An unbilled line is then
                // "7|TRAY|1,500|", which is just what joining the printed cells gives when the
                // last one is blank; a line half billed is "7|TRAY|1,500|750".
                QString row = QString("%1|%2|%3|")
                                  .arg(challan)
                                  .arg(item)
                                  .arg(QLocale(QLocale::English).toString(delivered));
                // About two lines in three are billed, half of those in full and half for half the
                // quantity. Both sorts are needed: unbilled lines show an invoice put on the wrong
                // line, and partial amounts show which invoice it was.
                if (upTo(3) != 0) {
                    const qint64 billed = upTo(2) ? delivered : delivered / 2;
                    // The challan line was inserted just before, so the highest SrNo is its own.
                    // The invoice has to be inserted before the next challan line is added, or it
                    // would point to that one.
                    db.insert("tblInvoice",
                              {{"InvoiceNo", ++invoice},
                               {"InvoiceDate", QDate(2026, 7, 2)},
                               {"TitleName", "KORVELS"},
                               {"PartyName", "ALPHA MILLS"},
                               {"ChallanNo", QString::number(challan)},
                               {"JobNo", "D-1"},
                               {"Description", item},
                               {"Quantity", billed},
                               {"ChallanSrNo", db.value("SELECT MAX(SrNo) FROM tblDeliveryChallan")}});
                    row += QLocale(QLocale::English).toString(billed);
                }
                expected << row;
            }
        }
    });
    clerk.session.gTitleName = "KORVELS";
    clerk.choose("mnuViewDeliveryInvoiceStatusReport");
    clerk.click("optDcInvoiceStatus");
    clerk.fill({{"mskDateFrom", "01072026"}, {"mskDateTo", "01072026"}});
    clerk.click("cmdSearch");
    QStringList printed;
    for (const Cells& row : printedRows())
        printed << QStringList{row.at("CHALLAN #"), row.at("DESCRIPTION"), row.at("DELIVERED"),
                               row.at("INVOICED")}
                       .join('|');
    // Both lists are sorted because this test is about the pairing and not about the printed
    // order. They stay lists, not sets, so a row printed twice or left out still shows.
    expected.sort();
    printed.sort();
    EXPECT_EQ(printed, expected);
}

// Two equal order lines and two equal deliveries make four pairs. A plain join of them would
// report 1,600 delivered where 800 were, and would show the one invoice of 800 twice.
TEST_P(JobFlow, EqualLinesAreEachCountedOnceInTheStatusReports) {
    for (int line = 0; line < 2; ++line) {
        addLine("tblPurchaseOrder", {{"PartyPONo", "PO-5"}, {"Description", "CARTON"}, {"Quantity", 1000}});
        addLine("tblDeliveryChallan", {{"DeliveryChallanNo", 3},
                                       {"PONo", "PO-5"},
                                       {"Description", "CARTON"},
                                       {"DemandNo", "D-5"},
                                       {"Quantity", 400}});
    }
    db.insert("tblInvoice", {{"InvoiceNo", 9},
                             {"InvoiceDate", QDate(2026, 7, 2)},
                             {"TitleName", "KORVELS"},
                             {"PartyName", "ALPHA MILLS"},
                             {"ChallanNo", "3"},
                             {"JobNo", "D-5"},
                             {"Description", "CARTON"},
                             {"Quantity", 800}});
    clerk.session.gTitleName = "KORVELS";

    clerk.choose("mnuViewPurchaseOrderStatusReport");
    clerk.type("\nalp\n\n01072026\n01072026\n\n\n\n");
    // Both deliveries are put on the first of the equal order lines, 400 + 400 = 800 against
    // 1,000. The second order line is still printed, with its quantity and without a delivery.
    EXPECT_THAT(printed("CARTON|TOTAL"),
                ElementsAre("CARTON|1,000|3|01/07/2026|D-5|400", "CARTON|3|01/07/2026|D-5|400",
                            "TOTAL OF CARTON|1,000|800", "CARTON|1,000"));

    clerk.choose("mnuViewDeliveryInvoiceStatusReport");
    clerk.type("\n\n\n01072026\n01072026\n\n");
    // The invoice names no challan line number and fits both lines equally well. It is printed on
    // the first of them only, so the invoiced column adds up to 800.
    EXPECT_THAT(printed("CARTON"), ElementsAre("3|01/07/2026|ALPHA MILLS|PO-5|CARTON|400|9|02/07/2026|800",
                                               "3|01/07/2026|ALPHA MILLS|PO-5|CARTON|400"));
}

// The order lines share item and store indent number and differ in demand number. The deliveries
// must be grouped beneath the line with their own demand number, 2,500 + 2,500 under DM-24 and 500
// under DM-85, and the groups must stand in the order of entry.
TEST_P(JobFlow, AnOrdersEqualLinesPrintAsTheyWereEntered) {
    for (const auto& [demand, quantity] : {std::pair{"DM-24", 5000}, std::pair{"DM-85", 1000}})
        addLine("tblPurchaseOrder", {{"PartyPONo", "PPO/26/5736"},
                                     {"Description", "CARTON"},
                                     {"JobNo", "SI-1"},
                                     {"DemandNo", demand},
                                     {"Quantity", quantity}});
    for (const auto& [challan, demand, quantity] :
         {std::tuple{1, "DM-24", 2500}, std::tuple{2, "DM-24", 2500}, std::tuple{3, "DM-85", 500}})
        addLine("tblDeliveryChallan", {{"DeliveryChallanNo", challan},
                                       {"PONo", "PPO/26/5736"},
                                       {"Description", "CARTON"},
                                       {"DemandNo", demand},
                                       {"Quantity", quantity}});
    clerk.session.gTitleName = "KORVELS";
    clerk.choose("mnuViewPurchaseOrderStatusReport");
    clerk.fill({{"cmbPartyName", "ALPHA MILLS"}, {"mskDateFrom", "01072026"}, {"mskDateTo", "01072026"}});
    clerk.click("cmdSearch");
    EXPECT_THAT(printed("CARTON"),
                ElementsAre("CARTON|SI-1|5,000|1|01/07/2026|DM-24|2,500",
                            "CARTON|SI-1|2|01/07/2026|DM-24|2,500", "TOTAL OF CARTON|5,000|5,000",
                            "CARTON|SI-1|1,000|3|01/07/2026|DM-85|500"));
}

// Compares sums by item with a model kept in memory, because the printed rows of random books
// would be too many to write down. A delivery or invoice that is dropped, counted twice or let in
// from another title or period changes one of the sums.
TEST_P(JobFlow, TheStatusReportsPrintWhatTheDocumentsHoldForAMonthAndTheYear) {
    // Seeded books of orders and challans with repeated lines, and invoices that bill challan lines in one
    // or two parts, some of them quoting a demand number or a description that no challan line has.
    std::mt19937 random(25);
    const auto upTo = [&random](int count) { return static_cast<int>(random() % count); };
    // Draws one entry of an array. The draws share one generator, so adding, removing or moving
    // one changes all the data that follow it. Draws inside a braced list are safe from that,
    // since the language evaluates them from left to right.
    const auto pick = [&](const auto& list) { return list[upTo(std::ssize(list))]; };
    const QString titles[] = {"KORVELS", "ZANT"};
    // The apostrophe here and the percent sign in the first item are characters with a meaning in
    // SQL, a quote and a wildcard, and have to reach the report as plain text.
    const std::pair<QString, QString> parties[] = {{"18-10-001", "ALPHA MILLS"},
                                                   {"18-10-002", "O'BETA FOODS"}};
    const QString items[] = {"CARTON 10%", "LABEL", "TRAY"};
    const QString demands[] = {"D-1", "D-2", "D-3"};
    const QString orderNumbers[] = {"PO-1", "PO-2", "PO-3"};
    const QDate yearStart(2026, 7, 1);
    // Half of the days fall in July and the rest anywhere in the year, so that the month has
    // enough rows of its own. The largest steps are 30 and 364 days, which give 31/07/2026 and
    // 30/06/2027, the last days of the two periods tested.
    const auto someDay = [&] { return yearStart.addDays(upTo(2) ? upTo(31) : upTo(365)); };

    // One line of an order, a challan or an invoice; the challan number stays 0 for order lines.
    // The order of the members matters, since the lines are built from braced lists.
    struct Line {
        QString title, party, order, item, demand;
        QDate date;
        qint64 quantity = 0;
        qint64 challan = 0;
    };
    std::vector<Line> orderLines, challanLines, invoiceLines;
    TestWriter::transaction(db, [&] {
        for (const QString& title : titles) {
            for (const auto& [code, party] : parties) {
                for (const QString& order : orderNumbers) {
                    const QDate date = someDay();
                    // One to four lines that share the order's date. Items and demand numbers are
                    // drawn for each line, so an order may well hold the same item more than once.
                    for (int line = 1 + upTo(4); line > 0; --line) {
                        orderLines.push_back({title, party, order, pick(items), pick(demands), date,
                                              qint64{1000} * (1 + upTo(5))});
                        // The row is written from the stored line, so that model and table cannot
                        // differ. The reference holds only until the next push_back, which may
                        // move the vector's contents.
                        const Line& added = orderLines.back();
                        addLine("tblPurchaseOrder", {{"TitleName", title},
                                                     {"PartyCode", code},
                                                     {"PartyName", party},
                                                     {"VDate", date},
                                                     {"PartyPONo", order},
                                                     {"Description", added.item},
                                                     {"DemandNo", added.demand},
                                                     {"Quantity", added.quantity}});
                    }
                }
            }
        }
        for (int challan = 1; challan <= 60; ++challan) {
            const QString title = pick(titles);
            const auto [code, party] = pick(parties);
            const QDate date = someDay();
            // Nothing is copied across challans: the first line of a challan is always drawn, and
            // a later one repeats its predecessor in one case out of three. One drawn line in
            // eight quotes PO-9, an order that does not exist; it counts as delivered in the
            // invoice status but must not appear in the order status.
            for (int line = 1 + upTo(4); line > 0; --line) {
                // An exact copy of the line before is as common as anything else.
                if (challanLines.empty() || challanLines.back().challan != challan || upTo(3))
                    challanLines.push_back({title, party, upTo(8) ? pick(orderNumbers) : "PO-9", pick(items),
                                            pick(demands), date, qint64{500} * (1 + upTo(6)), challan});
                else
                    challanLines.push_back(challanLines.back());
                const Line& added = challanLines.back();
                addLine("tblDeliveryChallan", {{"TitleName", title},
                                               {"PartyCode", code},
                                               {"PartyName", party},
                                               {"VDate", date},
                                               {"DeliveryChallanNo", challan},
                                               {"PONo", added.order},
                                               {"Description", added.item},
                                               {"DemandNo", added.demand},
                                               {"Quantity", added.quantity}});
            }
        }
        int invoice = 0;
        // Each challan line is billed in no, one or two parts. The quantities are multiples of
        // 500, so halves come out exact: 1,500 in two parts is 750 and 750. With no parts the loop
        // is not entered, so there is no division by zero.
        for (const Line& delivered : challanLines) {
            for (int part = upTo(3), parts = part; part > 0; --part) {
                Line billed = delivered;
                billed.quantity = delivered.quantity / parts;
                // One invoice line in six draws its demand number again, and one in ten its item.
                // The new value may be the same, or may fit another line of the same challan, so
                // whether the line still counts is decided later from what it quotes and not here.
                if (upTo(6) == 0)
                    billed.demand = pick(demands);
                if (upTo(10) == 0)
                    billed.item = pick(items);
                invoiceLines.push_back(billed);
                // The invoice is dated one day after the delivery, so goods delivered on 31 July
                // are billed on 1 August. They still belong to the July report, because the period
                // goes by the date of the challan. The demand number is stored as JobNo.
                db.insert("tblInvoice", {{"InvoiceNo", ++invoice},
                                         {"InvoiceDate", delivered.date.addDays(1)},
                                         {"TitleName", billed.title},
                                         {"PartyName", billed.party},
                                         {"ChallanNo", QString::number(billed.challan)},
                                         {"PONo", billed.order},
                                         {"JobNo", billed.demand},
                                         {"Description", billed.item},
                                         {"Quantity", billed.quantity}});
            }
        }
    });
    clerk.session.gTitleName = "KORVELS";
    // What an invoice line quotes of the challan line that it bills.
    const auto billed = [](const Line& line) {
        // The order number is not among these, so challan lines with equal item and demand number
        // count as the same whichever order they quote. The tuple holds copies, which lets it be
        // kept in a set.
        return std::tuple{line.title, line.party, line.item, line.demand, line.challan};
    };

    for (const QDate periodEnd : {QDate(2026, 7, 31), QDate(2027, 6, 30)}) {
        SCOPED_TRACE(dateText(periodEnd).toStdString());
        // Only the title chosen in the session counts, and both ends of the period are included.
        const auto inPeriod = [&](const Line& line) {
            return line.title == "KORVELS" && line.date >= yearStart && line.date <= periodEnd;
        };
        // Each challan line of the period once, and each invoice line that bills one of them once.
        std::map<QString, qint64> delivered, invoiced;
        // A set, because equal challan lines must not make an invoice count more than once: each
        // invoice line is looked up here and added at most once, however many lines it would fit.
        std::set<decltype(billed(Line()))> billable;
        for (const Line& line : challanLines) {
            if (inPeriod(line)) {
                // Copies of a line are separate deliveries and are added each time: two equal
                // lines of 1,500 give 3,000.
                delivered[line.item] += line.quantity;
                billable.insert(billed(line));
            }
        }
        // The invoice's own date is not tested; it counts if what it quotes is found on a challan
        // line of the period.
        for (const Line& line : invoiceLines) {
            if (billable.contains(billed(line)))
                invoiced[line.item] += line.quantity;
        }
        clerk.choose("mnuViewDeliveryInvoiceStatusReport");
        clerk.click("optDcInvoiceStatus");
        // The masked date boxes take the digits alone, so 31/07/2026 is entered as 31072026.
        clerk.fill({{"mskDateFrom", "01072026"}, {"mskDateTo", dateText(periodEnd).remove('/')}});
        clerk.click("cmdSearch");
        const std::vector<Cells> rows = printedRows();
        EXPECT_EQ(sums(rows, "DESCRIPTION", "DELIVERED"), delivered);
        EXPECT_EQ(sums(rows, "DESCRIPTION", "INVOICED"), invoiced);

        // Each order line of the customer's orders of the period once, and each challan line that delivers
        // one of them once.
        for (const auto& [code, party] : parties) {
            SCOPED_TRACE(party.toStdString());
            std::map<QString, qint64> ordered, deliveredOnOrders;
            std::set<std::tuple<QString, QString, QString, QString>> orderedItems;
            for (const Line& line : orderLines) {
                // Title and period are applied to the orders. Both then carry over to the
                // deliveries through the set of ordered items, which is why the next loop does not
                // test them again.
                if (line.party == party && inPeriod(line)) {
                    ordered[line.item] += line.quantity;
                    orderedItems.insert({line.title, line.party, line.order, line.item});
                }
            }
            // Deliveries count whatever their date, as long as the order is of the period: an
            // order of 5 July with a delivery in March has that delivery in the July report too.
            // The set lets a delivery count once even if several order lines have its item.
            for (const Line& line : challanLines) {
                if (orderedItems.contains({line.title, line.party, line.order, line.item}))
                    deliveredOnOrders[line.item] += line.quantity;
            }
            clerk.choose("mnuViewPurchaseOrderStatusReport");
            clerk.fill({{"cmbPartyName", party},
                        {"mskDateFrom", "01072026"},
                        {"mskDateTo", dateText(periodEnd).remove('/')}});
            clerk.click("cmdSearch");
            const std::vector<Cells> orderRows = printedRows();
            EXPECT_EQ(sums(orderRows, "DESCRIPTION", "ORDERED"), ordered);
            EXPECT_EQ(sums(orderRows, "DESCRIPTION", "DELIVERED"), deliveredOnOrders);
        }
    }
}

// Order numbers are compared as text. From "1" to "9" takes in "10", which starts with 1, but not
// "90", which sorts after "9"; compared as numbers, 10 would be left out. Orders 2 and 3 lie
// within the range and are missing only because of their title and their party.
TEST_P(JobFlow, TheOrderStatusSelectsNumbersAsTextWithinTheCurrentTitle) {
    for (const char* number : {"1", "10", "9", "90"})
        addLine("tblPurchaseOrder", {{"PartyPONo", number}});
    addLine("tblPurchaseOrder", {{"PartyPONo", "2"}, {"TitleName", "ZANT"}});
    addLine("tblPurchaseOrder", {{"PartyPONo", "3"}, {"PartyName", "O'BETA FOODS"}});
    clerk.session.gTitleName = "KORVELS";
    clerk.choose("mnuViewPurchaseOrderStatusReport");
    clerk.click("optSearchByPO");
    // A complete set of valid entries. The refusals start from it, and it is filled in again
    // afterwards so that no wrong value is left when the search is run.
    const Entries sound{{"mskPartyCode", "1810001"}, {"txtPOFrom", "1"}, {"txtPOTo", "9"}};
    expectRefusals(
        "cmdSearch", sound,
        {{"mskPartyCode", "1810077", "Party name not found, please enter correct party name", "cmbPartyName"},
         {"txtPOTo", "", "P.O # can not empty, please enter P.O #."}});
    clerk.fill(sound);
    clerk.click("cmdSearch");
    EXPECT_THAT(printed("^P.O."),
                ElementsAre("P.O. # 1 of 01/07/2026", "P.O. # 10 of 01/07/2026", "P.O. # 9 of 01/07/2026"));

    // Before any title is chosen the report says why it lists nothing.
    clerk.session.gTitleName.clear();
    clerk.click("cmdSearch");
    EXPECT_THAT(printed("^P.O."), IsEmpty());
    EXPECT_EQ(printed("No trading title has been chosen yet, so nothing is listed$").size(), 1);
}

// No title is chosen in the session, and the summary is still expected to list both. The contents
// of the database are taken before the first report and compared after the last, so that a report
// which leaves rows behind is noticed.
TEST_P(JobFlow, TheChallanSummaryCoversAllTitlesAndWritesNothing) {
    // One challan with three lines on two orders. The summary must print it once for each order,
    // A1 and A2, and still count it as one challan in the title's figure.
    for (const char* order : {"A1", "A1", "A2"})
        addLine("tblDeliveryChallan", {{"DeliveryChallanNo", 5}, {"PONo", order}});
    // Dated one day after the period, so neither list may show it. The challan of the other title
    // is numbered 1, lower than 5, yet it is expected after it because the titles are listed one
    // after the other.
    addLine("tblDeliveryChallan", {{"DeliveryChallanNo", 6}, {"VDate", QDate(2026, 7, 2)}});
    addLine("tblDeliveryChallan", {{"DeliveryChallanNo", 1},
                                   {"TitleName", "ZANT"},
                                   {"PartyCode", "18-10-002"},
                                   {"PartyName", "O'BETA FOODS"}});
    const QStringList before = contents(db);
    const QString beta = "01/07/2026|1|18-10-002|O'BETA FOODS";
    clerk.choose("mnuViewDeliveryChallanSummary");
    clerk.click("optDcSingleParty");
    clerk.type("\no'b\n\n01072026\n01072026\n\n");
    EXPECT_THAT(printed("18-10"), ElementsAre(beta));

    // The window is closed and opened again, and no dates are typed this time. The expected list
    // nevertheless leaves out challan 6 of 2 July, so the search must still be limited to 1 July.
    clerk.click("cmdCancel");
    clerk.choose("mnuViewDeliveryChallanSummary");
    clerk.click("optDc");
    clerk.click("cmdSearch");
    EXPECT_THAT(printed("18-10|CHALLANS"),
                ElementsAre("01/07/2026|5|18-10-001|ALPHA MILLS|A1", "01/07/2026|5|18-10-001|ALPHA MILLS|A2",
                            "CHALLANS OF KORVELS: 1", beta, "CHALLANS OF ZANT: 1"));
    EXPECT_EQ(contents(db), before);
}

TEST_P(JobFlow, TheVariantLayoutsPrintLongDocuments) {
    db.update("tblPartyInfo", {{"PartyAddress", "PLOT 114-B SUNDAR INDUSTRIAL ESTATE RAIWIND ROAD LAHORE"}},
              "PartyCode = '18-10-001'");
    const auto item = [](int line) {
        return QString("PRINTED CARTON %1 ML").arg(line) +
               QString(" MATT LAMINATED DIE CUT").repeated(line % 3);
    };
    TestWriter::transaction(db, [&] {
        for (int line = 1; line <= 45; ++line) {
            // The demand numbers fall as the lines rise, from DM-8999 to DM-8955, so a report
            // sorted by demand number has to turn the order of entry round.
            db::Record columns{{"Description", item(line)},
                               {"DemandNo", QString("DM-%1").arg(9000 - line)},
                               {"Quantity", line * 125'000}};
            // The copy is taken before the order's own columns are added, as PONo means different
            // things in the two tables: a challan holds the customer's number there, while the
            // order has its own number 7 in it and the customer's in PartyPONo.
            db::Record challan = columns;
            challan.insert(challan.end(),
                           {{"DeliveryChallanNo", 12}, {"PONo", "4500123456"}, {"CTN", "120"}});
            addLine("tblDeliveryChallan", challan);
            columns.insert(columns.end(), {{"PONo", 7}, {"PartyPONo", "4500123456"}, {"UnitPrice", 98.76}});
            addLine("tblPurchaseOrder", columns);
        }
    });
    runReport(clerk.session, {orders::crPurchaseOrder(), "PurchaseOrder"});
    EXPECT_THAT(printed("TOTAL"), ElementsAre("TOTAL|12,777,075,000.00"));
    runReport(clerk.session, {orders::crPurchaseOrderWithoutRate(), "PurchaseOrder"});
    EXPECT_EQ(printed("DM-").size(), 45);
    EXPECT_THAT(printed("98.76|TOTAL"), IsEmpty());
    runReport(clerk.session, {orders::crDeliveryChallanByDemandNo(), "DeliveryChallan"});
    // The last line entered comes first: 9000 - 45 = 8955, with a quantity of 45 x 125,000 =
    // 5,625,000. 45 divides by three, so its description has no addition.
    EXPECT_EQ(printed("DM-").value(0), "1|PRINTED CARTON 45 ML|4500123456|DM-8955|5,625,000|KG");
    runReport(clerk.session, {orders::crPoDcStatus(), "PoDcStatus"});
    EXPECT_EQ(printed("DM-").size(), 45);
    // Each page that the party runs on to names it again.
    EXPECT_GT(clerk.printed().pages, 1);
    EXPECT_EQ(printed("^ALPHA MILLS$").size(), 1);
    EXPECT_EQ(printed("^ALPHA MILLS \\(continued\\)$").size(), clerk.printed().pages - 1);
}

TEST_P(JobFlow, ThePeriodReportsRunOverSeveralPages) {
    const QString longName = "THE INTERNATIONAL PHARMACEUTICAL LABORATORIES LTD.";
    TestWriter::transaction(db, [&] {
        for (int line = 0; line < 120; ++line) {
            const int challan = 1'234'500 + line / 2;
            const QDate date = QDate(2026, 7, 1).addDays(line / 2);
            const QString party = challan % 3 == 0 ? longName : "ALPHA MILLS";
            const QString title = line < 100 ? "KORVELS" : "ZANT";
            const QString item =
                QString("CARTON %1 ML").arg(line) + QString(" MATT LAMINATED").repeated(line % 3);
            const QString order = line % 7 == 0 ? "PO/LHR/2026-27/00451" : "4500123456";
            addLine("tblDeliveryChallan", {{"DeliveryChallanNo", challan},
                                           {"TitleName", title},
                                           {"VDate", date},
                                           {"PartyName", party},
                                           {"PONo", order},
                                           {"Description", item},
                                           {"Quantity", 12'500'000}});
            for (int part = 0; part < line % 3; ++part)
                db.insert("tblInvoice", {{"InvoiceNo", 7'654'000 + 2 * line + part},
                                         {"InvoiceDate", date},
                                         {"TitleName", title},
                                         {"PartyName", party},
                                         {"ChallanNo", QString::number(challan)},
                                         {"Description", item},
                                         {"Quantity", 6'250'000}});
            db.insert("tblOtherServices", {{"VoucherType", "OS"},
                                           {"VoucherNo", 99'000 + line},
                                           {"InvoiceNo", "1234567890"},
                                           {"ServiceDate", date},
                                           {"PartyName", party},
                                           {"Service", item},
                                           {"SupplierName", "DIE WORKS"},
                                           {"ServiceAmount", 98'765'432},
                                           {"SupplierAmount", 99'000'000}});
        }
    });
    const Entries period{{"mskDateFrom", "01072026"}, {"mskDateTo", "31082026"}};
    clerk.session.gTitleName = "KORVELS";
    clerk.choose("mnuViewDeliveryInvoiceStatusReport");
    clerk.fill(period);
    clerk.click("cmdSearch");
    EXPECT_EQ(printed("CARTON").size(), 133); // 33 of the title's 100 lines are billed in two parts
    // The caption line must be repeated on each page, so its count equals the number of pages.
    EXPECT_EQ(printed("INVOICE #").size(), clerk.printed().pages);

    // The same window is used on with its period unchanged. Unlike the invoice status before it,
    // this list covers both titles although one is chosen in the session.
    clerk.click("optDc");
    clerk.click("cmdSearch");
    EXPECT_THAT(printed("CHALLANS"), ElementsAre("CHALLANS OF KORVELS: 50", "CHALLANS OF ZANT: 10"));

    clerk.choose("mnuViewOtherServicesRegister");
    clerk.fill(period);
    clerk.click("cmdOtherServices");
    // 120 x 98,765,432 = 11,851,851,840 was charged and 120 x 99,000,000 = 11,880,000,000 is owed
    // to the supplier. The difference is negative, so its column needs room for the minus sign
    // too.
    EXPECT_THAT(printed("^TOTAL\\|"),
                ElementsAre("TOTAL|11,851,851,840.00|11,880,000,000.00|-28,148,160.00"));
}

// Fills one order, one challan and a year of services with the longest texts and largest figures,
// then prints each layout and checks that no word lacks room. The exact totals also show that no
// digit is lost on the way.
TEST_P(JobFlow, EveryLayoutHoldsTheLargestFiguresThatTheWindowsTake) {
    // A quantity box takes fifteen digits. An order line's amount, like any other, is within the ledger's
    // eleven digits; an order has up to a hundred lines. A total of deliveries holds a hundred of the
    // largest. A code has no blanks to wrap at; its box takes twenty characters.
    const QString customerOrder = "45001234567890123456";
    const auto demand = [](int line) { return QString("DM/2026-27/%1").arg(9000 + line, 9, 10, QChar('0')); };
    const Account buyer{"18-10-003", "THE INTERNATIONAL PHARMACEUTICAL LABORATORIES LTD"};
    addAccount(buyer.code, buyer.name);
    constexpr qint64 most = 999'999'999'999'999;
    const QDate day(2026, 7, 1);
    const QString item = "PRINTED FOLDING CARTON 350 GSM FOUR COLOURS MATT LAMINATED";
    HeldDocument order; // they take the new rows once the transaction has committed
    HeldDocument challan;
    TestWriter::transaction(db, [&] {
        for (int line = 1; line <= 100; ++line) {
            // Three ways to reach the limit of an amount. The first line has the largest quantity
            // at 0.0001 and the second a single piece at the largest price, each worth
            // 99,999,999,999.9999; the other 98 are worth 99,998,999,000.01 each, with many digits
            // in both columns.
            const auto [quantity, price] = line == 1   ? std::pair{most, 0.0001}
                                           : line == 2 ? std::pair{qint64{1}, 99'999'999'999.9999}
                                                       : std::pair{qint64{99'999}, 999'999.99};
            ASSERT_FALSE(orders::addOrderLine(db,
                                              {.key = {"KORVELS", {7}},
                                               .heading = {day, buyer.code},
                                               .partyPONo = customerOrder,
                                               .description = QString("%1 NO %2").arg(item).arg(line),
                                               .storeIndentNo = "SI/LHR/2026-27/04471",
                                               .demandNo = demand(line),
                                               .quantity = quantity,
                                               .unit = "PCS",
                                               .unitPrice = price},
                                              order)
                             .refused());
        }
        // A hundred deliveries of the first order line, each as large as the quantity ordered, so
        // the delivered total grows to 99,999,999,999,999,900. That is seventeen digits and still
        // well within a qint64.
        for (int delivery = 1; delivery <= 100; ++delivery)
            ASSERT_FALSE(orders::addChallanLine(db,
                                                {.key = {"KORVELS", {1'234'567}},
                                                 .heading = {day, buyer.code},
                                                 .gateEntryNo = "GE/LHR/2026/00099871",
                                                 .cartons = "9999999999",
                                                 .partyPONo = customerOrder,
                                                 .description = item + " NO 1",
                                                 .demandNo = demand(1),
                                                 .quantity = most,
                                                 .unit = "PCS"},
                                                challan)
                             .refused());
        // Quotes demand number and item of the first order line but no challan line number. It
        // fits all hundred deliveries equally and must be printed on just one of them.
        db.insert("tblInvoice", {{"InvoiceNo", 9'999'999},
                                 {"InvoiceDate", day},
                                 {"TitleName", "KORVELS"},
                                 {"PartyCode", buyer.code},
                                 {"PartyName", buyer.name},
                                 {"ChallanNo", "1234567"},
                                 {"JobNo", demand(1)},
                                 {"Description", item + " NO 1"},
                                 {"Quantity", most}});
        // A year of other services of the largest amounts, in both directions.
        for (int voucher = 0; voucher < 300; ++voucher) {
            // One voucher a day for 300 days, up to 26/04/2027. Odd vouchers charge as much as the
            // supplier takes, a difference of zero; even ones charge 1 against 99,999,999,999,
            // which gives the largest negative difference.
            const orders::ServicesVoucher services{voucher + 1,
                                                   "9999999",
                                                   day.addDays(voucher),
                                                   item.left(45),
                                                   buyer.code,
                                                   voucher % 2 ? Amount::fromWhole(99'999'999'999)
                                                               : Amount(1),
                                                   "14-10-001",
                                                   Amount::fromWhole(99'999'999'999),
                                                   "RETIRED"};
            const Outcome<qint64> added = orders::addServices(db, services, {"CLERK", day});
            ASSERT_FALSE(added.refused()) << added.refusal().message.toStdString();
        }
    });
    clerk.session.gTitleName = "KORVELS";

    // Opens a document as a clerk would look for it: with the party left empty the search covers
    // the whole of July, and the first row found is taken. This relies on there being just one
    // order and one challan in the book.
    const auto viewFirstFound = [&](const QString& menu, const QString& option) {
        clerk.choose(menu);
        clerk.click(option);
        clerk.fill({{"cmbPartyName", ""}, {"mskDateFrom", "01072026"}, {"mskDateTo", "31072026"}});
        clerk.click("cmdSearch");
        clerk.doubleClickRow("dg", 0);
        clerk.click("cmdView");
    };
    viewFirstFound("mnuViewPurchaseOrder", "optPurchaseOrder");
    // 2 x 99,999,999,999.9999 + 98 x 99,998,999,000.01 = 9,999,901,902,000.9798, with all four
    // decimals kept.
    EXPECT_THAT(printed("^TOTAL"), ElementsAre("TOTAL|9,999,901,902,000.9798"));
    expectRoomForEveryWord();
    viewFirstFound("mnuViewPurchaseOrder", "optPurchaseOrderWithoutRate");
    // Only the first order line has the fifteen-digit quantity, and this layout prints no amounts,
    // hence one match. On the challan layouts below each of the hundred deliveries has it.
    EXPECT_EQ(printed("999,999,999,999,999").size(), 1);
    expectRoomForEveryWord();
    for (const char* option : {"optDeliveryChallan", "optDeliveryChallanByDemandNo"}) {
        viewFirstFound("mnuViewDeliveryChallan", option);
        EXPECT_EQ(printed("999,999,999,999,999").size(), 100);
        expectRoomForEveryWord();
    }

    clerk.choose("mnuViewPurchaseOrderStatusReport");
    clerk.fill({{"cmbPartyName", buyer.name}, {"mskDateFrom", "01072026"}, {"mskDateTo", "01072026"}});
    clerk.click("cmdSearch");
    // The other 99 items have no deliveries, so this is the only total line.
    EXPECT_THAT(printed("^TOTAL OF"), ElementsAre("TOTAL OF " + item +
                                                  " NO 1|999,999,999,999,999|"
                                                  "99,999,999,999,999,900"));
    expectRoomForEveryWord();
    runReport(clerk.session, {orders::crPoDcStatus(), "PoDcStatus"});
    EXPECT_EQ(printed("^TOTAL OF").size(), 1);
    expectRoomForEveryWord();

    clerk.choose("mnuViewDeliveryInvoiceStatusReport");
    clerk.fill({{"mskDateFrom", "01072026"}, {"mskDateTo", "31072026"}});
    clerk.click("optDcInvoiceStatus");
    clerk.click("cmdSearch");
    // The pattern wants the delivered quantity directly followed by the invoice number, so it
    // counts the rows with an invoice: one out of a hundred.
    EXPECT_EQ(printed("999,999,999,999,999\\|9999999").size(), 1);
    expectRoomForEveryWord();
    clerk.click("optDc");
    clerk.click("cmdSearch");
    EXPECT_THAT(printed("CHALLANS"), ElementsAre("CHALLANS OF KORVELS: 1"));
    expectRoomForEveryWord();

    clerk.choose("mnuViewOtherServicesRegister");
    clerk.fill({{"mskDateFrom", "01072026"}, {"mskDateTo", "30062027"}});
    clerk.click("cmdOtherServices");
    // Charged are 150 x 99,999,999,999 + 150 x 1 = 15,000,000,000,000, and the suppliers take 300
    // x 99,999,999,999 = 29,999,999,999,700. The period runs to the end of June because the
    // vouchers reach into the next spring.
    EXPECT_THAT(printed("^TOTAL\\|"),
                ElementsAre("TOTAL|15,000,000,000,000.00|29,999,999,999,700.00|-14,999,999,999,700.00"));

    clerk.choose("mnuEnterJobCard");
    clerk.fill({{"mskDate", "05072026"},
                {"mskIssueDate", "06072026"},
                {"cmbPartyName", buyer.name},
                {"mskPODate", "01072026"},
                {"txtQuantity", "999999999999999"}});
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre("i: Job Card detail has saved successfully"));
    clerk.click("cmdPrint");
    // The quantity of a job card is text, so the fifteen digits are printed without separators,
    // unlike the figures of the other layouts. They have no place to wrap at and must fit on one
    // line.
    EXPECT_EQ(printed("999999999999999").size(), 1);
    expectRoomForEveryWord();
}

} // namespace
} // namespace qorb::test
