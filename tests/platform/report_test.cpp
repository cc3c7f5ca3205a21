/*
 * Lays out one sample statement with different rows and checks the resulting pages as text, as
 * blocks and as a PDF; the Formula tests check how conditions become SQL. statement() gives the
 * layout, reportOf() joins it to rows, Document breaks the result into pages, and linesOf()
 * flattens a page into strings that can be compared.
 */
#include "platform/report/document.h"
#include "platform/report/formula.h"
#include "support/clerk.h"
#include "support/database.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace qorb::test {
namespace {

using namespace report;
using testing::Contains;
using testing::ElementsAre;

// A positive Amount goes to DEBIT and a negative one, without its sign, to CREDIT. The balance
// starts at -100, printed as 100.00 CR. Square brackets are filled from texts, so the subtitle
// reads "For July", while braces take a column of the row. Phone is empty, and the expected lines
// show neither it nor its label.
Layout statement() {
    return {
        .title = "STATEMENT",
        .subtitle = "For [Period]",
        .copyWord = "ORIGINAL",
        .texts = {{"QTClientName", "KORVELS PRINTERS"},
                  {"QTClientAddress", "12 Press Street"},
                  {"QTClientNTN", "1234567-8"},
                  {"Period", "July"}},
        .head = {{boxed("PARTY",
                        {{{}, "ALPHA MILLS", Weight::Bold}, {"Address", "Mall Road"}, {"Phone", ""}}),
                  boxed("DETAILS", {{"First day", "{Day:date}"}})}},
        .columns = {serial(), date("DATE", "Day"), text("DETAIL", "Detail"),
                    money("DEBIT", debitOf("Amount"), 34).totalled(),
                    money("CREDIT", creditOf("Amount"), 34).totalled(),
                    runningBalance(
                        "BALANCE", "Amount", [](const Scope&) { return -100; }, 40)},
        .opening = "OPENING",
        .groups = {{"{Kind}", "KIND {Kind}", "TOTAL {Kind}"}},
        .foot = {summary({{"Entries", Text(rowCount())},
                          {"NET", {sumOf("Amount"), Format::Balance}, Weight::Large}}),
                 signatures({"PREPARED BY", "APPROVED BY"})},
    };
}

// Each inner vector holds Kind, Day, Detail and Amount, in that order.
Report reportOf(std::vector<std::vector<Value>> rows) {
    return {statement(),
            std::make_shared<Rows>(makeRows({"Kind", "Day", "Detail", "Amount"}, std::move(rows)))};
}

// Makes one string of each block on the page, its texts joined by '|'. Pages count from 0.
QStringList linesOf(const Document& document, int page) {
    QStringList lines;
    for (const QStringList& texts : document.texts(page))
        lines << texts.join('|');
    return lines;
}

TEST(Report, GroupsTotalsAndRunningBalancesAreExact) {
    const QDate day(2026, 7, 5);
    const Document document(reportOf({{"A", day, "one", 0.1},
                                      {"A", day, "two", 0.2},
                                      {"B", day, "three", -0.3},
                                      {"B", day, "four", 12345678901.2345}}));
    // The first line, the page header, is skipped, and the 13 taken end with the summary. The
    // balance runs on across groups: -100 + 0.1 + 0.2 - 0.3 is 100.00 CR again. NET leaves out the
    // opening -100, so it is 100 higher than the last balance. Figures show two decimals unless
    // they have more.
    EXPECT_THAT(linesOf(document, 0).mid(1, 13),
                ElementsAre("PARTY|ALPHA MILLS|Address|Mall Road|DETAILS|First day|05/07/2026",
                            "SR #|DATE|DETAIL|DEBIT|CREDIT|BALANCE", "OPENING|100.00 CR", "KIND A",
                            "1|05/07/2026|one|0.10|99.90 CR", "2|05/07/2026|two|0.20|99.70 CR",
                            "TOTAL A|0.30|0.00|99.70 CR", "KIND B", "3|05/07/2026|three|0.30|100.00 CR",
                            "4|05/07/2026|four|12,345,678,901.2345|12,345,678,801.2345 DR",
                            "TOTAL B|12,345,678,901.2345|0.30|12,345,678,801.2345 DR",
                            "TOTAL|12,345,678,901.5345|0.30|12,345,678,801.2345 DR",
                            "Entries|4|NET|12,345,678,901.2345 DR"));
}

TEST(Report, TextBreaksAtBlanksAndAWordTooWideStandsWholeOnItsLine) {
    const Style style;
    // Wide enough for "TOTAL 1" but not for the long figure, which must not be broken at its
    // commas or its point.
    const double width = style.widthOf(QString("TOTAL 1,2"));
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"TOTAL 1,234,567,890.00", {"TOTAL", "1,234,567,890.00"}},
        {"1,234,567,890.00 DR", {"1,234,567,890.00", "DR"}},
        {"TOTAL 1", {"TOTAL 1"}},
        {"A\nB", {"A", "B"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(style.wrap(text, width), lines) << text.toStdString();
        EXPECT_EQ(style.lineCount(text, width), lines.size()) << text.toStdString();
    }
}

TEST(Report, AFigureTooWideForItsColumnKeepsTheTypeOfTheTable) {
    for (const int typeSize : {29, 23}) {
        Layout narrow = statement();
        narrow.head = narrow.foot = {};
        // Column 3 is DEBIT, after the serial number, date and detail. It is made too narrow for
        // the eleven-digit amount.
        narrow.columns[3].width = 15;
        narrow.typeSize = typeSize;
        const Document document(
            {narrow, std::make_shared<Rows>(makeRows({"Kind", "Day", "Detail", "Amount"},
                                                     {{"A", QDate(2026, 7, 5), "one", 12345678901.2345}}))});
        const std::vector<Block> blocks = document.blocks(0);
        // Counts the amount where it stands unbroken. The balance column cannot add to it, since
        // the opening -100 makes its figure 12,345,678,801.2345.
        int whole = 0;
        // Between the page's header and its footer, every line of the table is set in one size.
        for (const Block& block : std::span(blocks).subspan(1, blocks.size() - 2)) {
            for (const Block::Words& words : block.words) {
                EXPECT_EQ(words.style.size, block.words.front().style.size)
                    << words.lines.join(' ').toStdString();
                // Beyond its column, but never cut in two.
                whole += words.lines == QStringList{"12,345,678,901.2345"} ? 1 : 0;
                // Equal sizes within a block would also result if the whole row had been shrunk,
                // so the row's own text is compared with the size asked for.
                if (words.lines == QStringList{"one"}) {
                    EXPECT_EQ(words.style.size, typeSize);
                }
            }
        }
        EXPECT_EQ(whole, 3) << "the row, its group's total and the grand total";
    }
}

TEST(Report, WhateverTheLengthHeadsRepeatAndNoTotalStandsAlone) {
    std::vector<std::vector<Value>> rows;
    // Adding one row at a time moves the page breaks past rows, group heads and totals in turn.
    for (int count = 1; count <= 110; ++count) {
        // Integer division starts a new group at every twentieth row: rows 1 to 19 are kind 0,
        // rows 20 to 39 kind 1, and so on.
        rows.push_back({count / 20, QDate(2026, 7, 5), "entry", 10});
        const Document document(reportOf(rows));
        int printed = 0;
        QString group;
        for (int page = 0; page < document.pageCount(); ++page) {
            const QStringList lines = linesOf(document, page);
            printed += lines.filter("|entry|").size();
            EXPECT_THAT(lines, Contains("SR #|DATE|DETAIL|DEBIT|CREDIT|BALANCE")) << count;
            // On later pages index 2 is the first line below the page header and the column heads.
            // A total there would be cut off from its rows.
            EXPECT_FALSE(lines[2].startsWith("TOTAL")) << count;
            // A group that runs on to this page says so above its rows.
            if (page > 0 && lines[2] != group + " (continued)") {
                // Otherwise the page has to begin with the head of another group.
                EXPECT_TRUE(lines[2].startsWith("KIND") && lines[2] != group)
                    << count << lines[2].toStdString();
            }
            // The pattern is anchored at both ends, so "KIND 3 (continued)" does not match. A page
            // that starts no group leaves the earlier one in force.
            if (const QStringList last = lines.filter(QRegularExpression("^KIND \\d+$")); !last.isEmpty())
                group = last.back();
            // The last line is the page footer, so this is the one above it: a group's head must
            // not be left there without rows.
            EXPECT_FALSE(lines[lines.size() - 2].startsWith("KIND")) << count;
            EXPECT_TRUE(
                lines.back().endsWith(QString("Page %1 of %2").arg(page + 1).arg(document.pageCount())));
        }
        // Summed over the pages, this shows that no row was lost or printed twice at a break.
        EXPECT_EQ(printed, count);
    }
}

TEST(Report, ATextLongerThanAPageReachesThePdfWhole) {
    const Document document(
        reportOf({{"A", QDate(2026, 7, 5), "short", 98765432109.1234},
                  {"A", QDate(2026, 7, 5), QString("WORD ").repeated(800) + QString(90, 'Z'), -5}}));
    const QTemporaryDir folder;
    // With an empty path the PDF goes to the temporary folder, which is deleted with its contents
    // when the test ends.
    const QString kept = picturePath("statement.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(kept.isEmpty() ? folder.filePath("statement.pdf") : kept);
    document.print(printer);

    QProcess reader;
    // Needs the pdftotext program on the path. The "-" sends the text to standard output, with a
    // form feed after each page, which is why '\f' counts pages below.
    reader.start("pdftotext", {printer.outputFileName(), "-"});
    ASSERT_TRUE(reader.waitForFinished());
    const QString text = reader.readAllStandardOutput();
    EXPECT_EQ(text.count("WORD"), 800);
    // Counted letter by letter, because a word of 90 letters may be split over lines.
    EXPECT_EQ(text.count('Z'), 90);
    EXPECT_EQ(text.count('\f'), document.pageCount());

    // The folder "missing" does not exist, so the file cannot be created, and print has to report
    // that by throwing.
    printer.setOutputFileName(folder.filePath("missing/statement.pdf"));
    EXPECT_THROW(document.print(printer), Failure);
}

TEST(Report, WithoutRowsTheHeadingStillPrints) {
    const QStringList lines = linesOf(Document(reportOf({})), 0);
    EXPECT_EQ(lines.front(), "KORVELS PRINTERS|12 Press Street|NTN: 1234567-8|STATEMENT|ORIGINAL|For July");
    EXPECT_THAT(lines, Contains("No entries"));
}

TEST(Report, AFieldReadsItsColumnInEveryResultWhateverItsPlace) {
    const Field detail("Detail");
    const TextObjects texts;
    const Rows first = makeRows({"Detail", "Amount"}, {{"one", 1}, {"two", 2}});
    const Rows second = makeRows({"Amount", "DETAIL"}, {{3, "three"}});
    // One Field reads the first result, then the second, where the column has another place and
    // another case, then the first again. A position remembered from an earlier result would give
    // the wrong value.
    for (const auto& [rows, row, expected] :
         {std::tuple{&first, 0, "one"}, {&second, 0, "three"}, {&first, 1, "two"}}) {
        EXPECT_EQ(detail({{&(*rows)[row], 1}, texts}).text(), QString(expected));
    }
    EXPECT_THROW(Field("Missing")({{first.data(), 1}, texts}), Failure);
}

TEST(Formula, ValuesEndUpBoundWhateverTheyHold) {
    // Holds a quote, a question mark and a field in braces. None of them may be read as part of
    // the formula, so there are still three parameters and this text arrives unchanged.
    const QString hostile = "O'NEIL?' and {V.Name} <> '";
    const Selection chosen = selection(
        "V", formula("{V.Name} =? and {v.Day} >= ? AND {V.No}<?", {hostile, QDate(2026, 2, 1), -7}), {"Day"});
    EXPECT_EQ(chosen.sql, "SELECT * FROM V WHERE V.Name = ? AND V.Day >= ? AND V.No < ? ORDER BY Day");
    // Stops the test here if the count is wrong, as the lines below index the parameters.
    ASSERT_EQ(chosen.parameters.size(), 3U);
    EXPECT_EQ(chosen.parameters[0].text(), hostile);
    EXPECT_EQ(chosen.parameters[1].date(), QDate(2026, 2, 1));
    EXPECT_EQ(chosen.parameters[2].whole(), -7);
    // A literal quoted inside the formula becomes a parameter too.
    EXPECT_EQ(selection("V", "{V.Status} =''").parameters.at(0).text(), "");
}

TEST(Formula, AMalformedOneNeverSelectsAllRows) {
    // Each has to throw instead of yielding a query with a condition dropped. Among them are a
    // blank formula, an "or", a field of another table, an unclosed quote, a date that does not
    // exist and two conditions with no "and" between them.
    for (const char* malformed :
         {" ", "{V.No}=", "{V.No}=1 and", "{V.No}=1 or {V.No}=2", "{W.No}=1", "{V.Name}='open",
          "{V.No}=1; DROP TABLE V", "{V.Day}=Date('31/02/2026')", "{V.No}=1 {V.No}=2"})
        EXPECT_THROW(selection("V", malformed), Failure) << malformed;
}

} // namespace
} // namespace qorb::test
