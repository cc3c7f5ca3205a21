/*
 * Drives the sales windows through a simulated clerk and checks what reaches the print viewers:
 * invoices, bills, orders, challans, registers and summaries, and the choice of a trading title. A
 * test stores its documents through the base fixture, chooses a title, opens a window by its menu
 * item, fills the boxes and clicks; it then compares the printed lines, whose cells are joined by
 * |. Choosing a title closes the open window, so it has to come before the menu item. One table of
 * layouts feeds the tests that run over the printing options.
 */
#include "sales_fixture.h"
#include "support/layout_checks.h"

#include <QRegularExpression>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Holds the steps that the layout tests repeat: printing the first document that a search finds,
// and closing the viewers so that the next layout starts with none.
class SalesPrinting : public SalesTest {
protected:
    /// The captions of the viewers, which are closed.
    QStringList closeViewers() {
        QStringList captions;
        for (frmViewReport* viewer : clerk.viewers()) {
            // The title has to be read before the viewer is deleted. The captions keep the order
            // of viewers(), so a caller can also check that ORIGINAL comes before DUPLICATE.
            captions << viewer->windowTitle();
            delete viewer;
        }
        return captions;
    }

    void fillJuly() { clerk.fill({{"mskDateFrom", "01072026"}, {"mskDateTo", "31072026"}}); }

    // Needs the printing window open in a mode that offers the option. The double click takes over
    // the row's document, party included: optInvoice refuses an empty party name, yet it prints
    // after this.
    void viewFirstFound(const QString& option) {
        clerk.click(option);
        // A name left from an earlier step would narrow the search, so the box is emptied to list
        // the documents of all parties.
        clerk.fill("cmbPartyName", "");
        fillJuly();
        clerk.click("cmdSearch");
        clerk.doubleClickRow("dg", 0);
        clerk.click("cmdView");
    }
};
ON_BOTH_ENGINES(SalesPrinting);

// The invoice and bill layouts come first, since two tests take them with first(6). A new invoice
// layout belongs before the purchase orders, and that count has to grow with it.
const struct {
    QString menu, option, layout;
    // One viewer opens for each copy, in this order. A layout with a single copy has the plain
    // title REPORT.
    QStringList captions;
    // Text to be found within one printed line. 100 boxes at 10 with 17% tax make 1,170.00, and
    // 5000 at 12.50 make 62,500.00. The previous balance is the 500 brought forward plus the 9 of
    // ZENITH's invoice, and 509 + 1,170 gives 1,679.
    QString figure;
} layouts[] = {
    {"mnuViewPrintInvoice",
     "optSaleTaxInvoice",
     "crSalesTaxInvoice",
     {"ORIGINAL", "DUPLICATE", "TRIPLICATE"},
     "NET AMOUNT|1,170.00"},
    {"mnuViewPrintInvoice",
     "optSaleTaxInvoiceDW",
     "crSalesTaxInvoiceDW",
     {"ORIGINAL", "DUPLICATE", "TRIPLICATE"},
     "DTRE No.|DT-1"},
    {"mnuViewPrintBill",
     "optInvoiceWithSalesTax",
     "crInvoiceWithSalesTax",
     {"ORIGINAL", "DUPLICATE"},
     "NET AMOUNT|1,170.00"},
    {"mnuViewPrintBill", "optBill", "crBill", {"REPORT"}, "NET AMOUNT|1,170.00"},
    {"mnuViewInvoice", "optInvoice", "crInvoice", {"ORIGINAL", "DUPLICATE"}, "NET AMOUNT|1,170.00"},
    {"mnuViewInvoice",
     "optInvoiceWithBalance",
     "crInvoiceWithBalance",
     {"ORIGINAL", "DUPLICATE"},
     "Previous balance|509.00 DR|TOTAL BALANCE|1,679.00 DR"},
    {"mnuViewPurchaseOrder", "optPurchaseOrder", "crPurchaseOrder", {"REPORT"}, "62,500.00"},
    {"mnuViewPurchaseOrder",
     "optPurchaseOrderWithoutRate",
     "crPurchaseOrderWithoutRate",
     {"REPORT"},
     "RED BOX LARGE"},
    {"mnuViewDeliveryChallan",
     "optDeliveryChallan",
     "crDeliveryChallan",
     {"ORIGINAL", "DUPLICATE"},
     "RED BOX LARGE"},
    {"mnuViewDeliveryChallan",
     "optDeliveryChallanByDemandNo",
     "crDeliveryChallanByDemandNo",
     {"ORIGINAL", "DUPLICATE"},
     "RED BOX LARGE"},
};

// Surrounds the wanted invoice with two that must stay out: one with the same number under another
// title, and one with the next number under the same title.
TEST_P(SalesPrinting, EveryLayoutPrintsItsCopiesOfTheCurrentTitlesDocument) {
    storeOrderAndChallan();
    // Though it belongs to another title, this invoice counts in the party's previous balance,
    // which is 509 and not 500.
    storeInvoice({{"ZENITH", 1, day}, alpha}, {line("TWIN", 1, 9)});
    storeInvoice({.key = {"KORVELS", 1, day}, .party = alpha, .dtre = "DT-1"}, {line("BOX", 100, 10, 17)});
    // Has the same day but a higher number, so the previous balance of invoice 1 must leave it
    // out; with it the figure would be 559.
    storeInvoice({{"KORVELS", 2, day}, alpha}, {line("LATER", 1, 50)});
    chooseTitle("KORVELS");
    for (const auto& each : layouts) {
        SCOPED_TRACE(each.option.toStdString());
        clerk.choose(each.menu);
        viewFirstFound(each.option);
        const Printed printed = clerk.printed();
        EXPECT_EQ(printed.layout, each.layout);
        EXPECT_NE(printed.lineWith(each.figure), "");
        EXPECT_EQ(printed.lineWith("TWIN") + printed.lineWith("LATER"), "");
        // With several copies the last caption has to stand in the print itself; a lone REPORT is
        // a window title and must not be printed.
        EXPECT_EQ(printed.lineWith(each.captions.back()).isEmpty(), each.captions.size() == 1);
        // Checks the number, names and order of the copies, and clears them away before the next
        // layout.
        EXPECT_EQ(closeViewers(), each.captions);
    }
}

TEST_P(SalesPrinting, EveryLayoutHoldsTheLargestFiguresThatTheInvoiceWindowTakes) {
    // Every amount of a line, and the invoice's net amount, is within the ledger's eleven digits. The rate
    // box takes six characters; a quantity and a weight are given as many digits as an amount. A code has no
    // blanks to wrap at; its box takes twenty characters.
    const Account buyer{"18-10-003", "THE INTERNATIONAL PHARMACEUTICAL LABORATORIES LTD"};
    addAccount(buyer.code, buyer.name);
    // 99,999,999,999 at 0.20 is 19,999,999,999.80. Sales tax and further tax at 100% each, and the
    // header's CED of 100%, give that same amount three times more.
    sales::InvoiceLine bulk =
        line("PRINTED FOLDING CARTON OF THE LARGEST SIZE THAT THE PRESS TAKES", 99'999'999'999, 0.2, 100);
    bulk.furtherTaxRate = 100;
    bulk.weight = 99'999'999'999.99;
    bulk.orderNo = "45001234567890123456";
    bulk.challanNo = "1234567";
    bulk.gateEntryNo = "12345678901234567890";
    bulk.demandNo = "DM/2026-27/000009001";
    // The opposite extreme: the smallest quantity at the widest rate, with a tax rate that has
    // decimals. 99.99% of 999,999 comes to 999,899 in whole rupees.
    sales::InvoiceLine dear = line("DIE", 1, 999'999, 99.99);
    dear.orderNo = bulk.orderNo;
    storeInvoice({{"KORVELS", 1, day}, buyer, 100, "DTRE/2026/0000114"}, {bulk, dear});
    chooseTitle("KORVELS");
    // In whole rupees the first line is 4 x 20,000,000,000 and the second 999,999 + 999,899 +
    // 999,999 = 2,999,897, which add up to this figure.
    const QString net = "80,002,999,897.00";
    // Only the six invoice and bill layouts, as no order or challan is stored here.
    for (const auto& each : std::span(layouts).first(6)) {
        SCOPED_TRACE(each.option.toStdString());
        clerk.choose(each.menu);
        viewFirstFound(each.option);
        const Printed printed = clerk.printed();
        EXPECT_THAT(printed.lineWith("PRINTED FOLDING").toStdString(), testing::HasSubstr("99,999,999,999"));
        EXPECT_THAT(printed.lineWith("NET AMOUNT").toStdString(), testing::HasSubstr(net.toStdString()));
        expectRoomForEveryWord(clerk.viewers().back()->document());
        closeViewers();
    }

    // The registers of a year of such invoices, one a working day.
    TestWriter::transaction(db, [&] {
        const QString columns =
            "RecordNo, PartyName, PartyCode, Description, DescCode, PONo, Quantity, Rate, "
            "Price, RateOfSaleTax, FurtherTax, SaleTaxPayable, ValueIncludingTax, CED, "
            "Total, TermsOfSale, ChallanNo, GateEntryNo, Type, JobNo, TitleName, "
            "InvoiceDesc, DTRE, Weight, Status";
        // Each statement copies both lines of invoice 1, so the table ends with 300 invoices of
        // two lines. The remainder of 26 keeps the dates between 5 and 30 July, within the period
        // that fillJuly() asks for.
        for (int invoice = 2; invoice <= 300; ++invoice)
            db.execute("INSERT INTO tblInvoice (InvoiceNo, InvoiceDate, " + columns + ") SELECT ?, ?, " +
                           columns + " FROM tblInvoice WHERE InvoiceNo = 1",
                       {invoice, day.addDays(invoice % 26)});
    });
    // 300 invoices of 80,002,999,897 each.
    const QString year = "24,000,899,969,100.00";
    clerk.choose("mnuViewSaleRegisterSummary");
    fillJuly();
    clerk.fill("mskPartyCode", "1810003");
    for (const char* option : {"optSaleRegister", "optSaleSummary"}) {
        clerk.click(option);
        clerk.click("cmdSaleRegister");
        // Invoice totals contain the word TOTAL as well, so the last such line is taken as the
        // total of the whole report.
        EXPECT_THAT(clerk.printed().lines.filter("TOTAL").back().toStdString(),
                    testing::HasSubstr(year.toStdString()));
        expectRoomForEveryWord(clerk.viewers().back()->document());
    }
    clerk.choose("mnuViewPrintClientDetail");
    fillJuly();
    clerk.fill("mskPartyCode", "1810003");
    clerk.click("cmdClientDetail");
    EXPECT_THAT(clerk.printed().lines.filter("TOTAL").back().toStdString(),
                testing::HasSubstr(year.toStdString()));
    expectRoomForEveryWord(clerk.viewers().back()->document());
    clerk.choose("mnuViewPrintSaleSummary");
    clerk.fill({{"cmbMonth", "JULY"}, {"mskYear", "2026"}});
    clerk.click("cmdSaleSummary");
    // 600 counts invoice lines, two for each of the 300 invoices. The amount is the sales tax
    // without the further tax: 300 x (20,000,000,000 + 999,899).
    EXPECT_EQ(clerk.printed().lineWith("TOTAL"), "TOTAL|600|6,000,299,969,700.00");
    expectRoomForEveryWord(clerk.viewers().back()->document());
}

// Nothing is stored and no title is chosen, so the refusals have to come from the number and the
// date alone, for every layout in the table.
TEST_P(SalesPrinting, NoLayoutPrintsWithoutAProperNumberAndDate) {
    for (const auto& each : layouts) {
        SCOPED_TRACE(each.option.toStdString());
        // Purchase orders share the number box of the challans, so only names with Invoice or Bill
        // in them lead to txtInvoiceNo.
        const QString box =
            each.layout.contains(QRegularExpression("Invoice|Bill")) ? "txtInvoiceNo" : "txtChallanNo";
        clerk.choose(each.menu);
        clerk.click(each.option);
        // Twenty nines exceed even an unsigned 64-bit number, and 30 February has the form of a
        // date without being one. The first message is only the end of the text, because the label
        // before it depends on the mode.
        const std::tuple<QString, QString, QString, QString> faults[] = {
            {"", "05072026", box, "# is missing"},
            {QString(20, '9'), "05072026", box, "is not a proper whole number"},
            {"1", "30022026", "mskDate", "Wrong date"}};
        for (const auto& [number, date, culprit, message] : faults) {
            clerk.fill({{box, number}, {"mskDate", date}});
            clerk.click("cmdView");
            // take() is called once per fault, and the filter lets other messages pass as long as
            // the expected one comes exactly once.
            EXPECT_THAT(messages.take().filter(message), SizeIs(1));
            EXPECT_EQ(clerk.focused(), culprit);
        }
    }
    EXPECT_THAT(clerk.viewers(), IsEmpty());
}

// Checks the refusals in the order in which a clerk would meet them: first the title with all else
// filled in properly, then the party once a title is chosen.
TEST_P(SalesPrinting, AnInvoiceLayoutRefusesWithoutItsTitleOrParty) {
    storeInvoice({{"KORVELS", 1, day}, alpha}, {line("BOX", 100, 10, 17)});
    const auto view = [&](const QString& option, const QString& party) {
        clerk.click(option);
        clerk.fill({{"txtInvoiceNo", "1"}, {"mskDate", "05072026"}, {"cmbPartyName", party}});
        clerk.click("cmdView");
    };
    const QString noTitle = "No trading title has been chosen, please choose one under TITLE";
    clerk.choose("mnuViewInvoice");
    for (const auto& each : std::span(layouts).first(6)) {
        view(each.option, alpha.name);
        EXPECT_THAT(messages.take(), ElementsAre(noTitle)) << each.option.toStdString();
        // The title is chosen in another window, so there is no box to send the clerk to and the
        // focus stays on the option.
        EXPECT_EQ(clerk.focused(), each.option);
    }
    EXPECT_THAT(clerk.viewers(), IsEmpty());

    chooseTitle("KORVELS");
    // A blank counts as a missing name. Printing wants the full name, so ALPHA is not found,
    // whereas the search accepts a part of one.
    const struct {
        QString option, party, message;
    } parties[] = {
        {"optInvoice", "", "Party name is missing, please select party name"},
        {"optInvoiceWithBalance", "", "Party name is missing, please select party name"},
        {"optBill", " ", "Party name is missing, please select party name"},
        {"optBill", "ALPHA", "Party name not found, please enter correct party name"},
    };
    // chooseTitle() has closed the window, so it has to be opened again before an option can be
    // clicked.
    clerk.choose("mnuViewInvoice");
    for (const auto& [option, party, message] : parties) {
        view(option, party);
        EXPECT_THAT(messages.take(), ElementsAre(message)) << option.toStdString();
        EXPECT_EQ(clerk.focused(), "cmbPartyName");
    }
    EXPECT_THAT(clerk.viewers(), IsEmpty());
    view("optSaleTaxInvoice", ""); // names its party itself
    EXPECT_NE(clerk.printed().lineWith("NET AMOUNT|1,170.00"), "");
}

// Covers what the search lists, which options each mode disables, and what becomes of the boxes
// when the mode changes.
TEST_P(SalesPrinting, TheSearchListsTheTitlesDocumentsOfTheChosenKind) {
    storeOrderAndChallan();
    sales::InvoiceLine delivered = line("BOX", 1, 1);
    delivered.challanNo = "7";
    // Two lines name challan 7 and one names none, so the invoice is listed once for each distinct
    // challan: two rows, not three.
    storeInvoice({{"KORVELS", 10, day}, alpha}, {delivered, delivered, line("DIE", 1, 1)});
    storeInvoice({{"KORVELS", 9, day}, beta}, {delivered});
    // One day past the period that is searched, so this invoice must not be listed.
    storeInvoice({{"KORVELS", 11, {2026, 8, 1}}, alpha}, {delivered});
    chooseTitle("KORVELS");
    clerk.choose("mnuViewPrintBill");
    EXPECT_FALSE(clerk.widget("optInvoiceWithBalance").isEnabled());
    EXPECT_FALSE(clerk.sees("imgMinimize"));
    fillJuly();
    clerk.click("cmdSearch");
    // 9 stands before 10, so the numbers are sorted as numbers and not as text. Within invoice 10
    // the empty challan comes first.
    EXPECT_THAT(clerk.rows("dg"), ElementsAre("9|05/07/2026|BETA FOODS|7", "10|05/07/2026|ALPHA MILLS|",
                                              "10|05/07/2026|ALPHA MILLS|7"));
    clerk.doubleClickRow("dg", 2);
    clerk.photograph("frmInvoiceGenerate");
    // A part of the name in small letters is enough to find BETA FOODS.
    clerk.fill("cmbPartyName", "foods");
    clerk.click("cmdSearch");
    EXPECT_THAT(clerk.rows("dg"), SizeIs(1));

    clerk.choose("mnuViewDeliveryChallan");
    EXPECT_FALSE(clerk.widget("optBill").isEnabled());
    clerk.click("optDeliveryChallan");
    clerk.fill({{"cmbPartyName", ""}, {"txtChallanNo", "55"}});
    clerk.click("cmdSearch");
    clerk.choose("mnuViewPurchaseOrder");
    clerk.click("optPurchaseOrder");
    clerk.doubleClickRow("dg", 0);
    clerk.photograph("frmInvoiceGenerateOrders");
    // The 55 typed in challan mode is still there after the change of mode and the double click;
    // only the label has changed.
    EXPECT_EQ(clerk.text("lblChallan") + clerk.text("txtChallanNo"), "PO.#:55");
    const Clerk inWindow(&clerk.widget("frmInvoiceGenerate")); // the main window has a lblInvoice too
    EXPECT_EQ(inWindow.text("lblInvoice") + clerk.text("txtInvoiceNo"), "PARTY CODE:18-10-001");

    chooseTitle("ZENITH");
    // Choosing another title closes the printing window, so no documents of the earlier title
    // remain on the screen.
    EXPECT_EQ(clerk.activeWindow(), "");
}

// The openings run one after another in a fixed order, because each has to start from the
// selection that the one before it left behind.
TEST_P(SalesPrinting, AnOpenerMovesTheSelectionOffALayoutItHasDisabled) {
    storeOrderAndChallan();
    chooseTitle("KORVELS");
    const struct {
        QString menuItem, selected, found;
    } openings[] = {
        {"mnuViewPurchaseOrder", "optPurchaseOrder", "3|01/07/2026|ALPHA MILLS|18-10-001"},
        {"mnuViewDeliveryChallan", "optDeliveryChallan", "7|01/07/2026|ALPHA MILLS|18-10-001"},
        {"mnuViewPrintBill", "optSaleTaxInvoice", ""},
    };
    for (const auto& opening : openings) {
        clerk.choose(opening.menuItem);
        EXPECT_TRUE(clerk.find<QAbstractButton>(opening.selected).isChecked())
            << opening.menuItem.toStdString();
        EXPECT_EQ(clerk.focused(), opening.selected);
        clerk.fill({{"mskDateFrom", "01072026"}, {"mskDateTo", "31072026"}});
        clerk.click("cmdSearch");
        // No invoice is stored, so the last opening finds nothing. value(0) then gives an empty
        // string where an index would fail, and it also shows that the challan's row is gone.
        EXPECT_EQ(clerk.rows("dg").value(0), opening.found);
    }

    clerk.choose("mnuViewPurchaseOrder");
    clerk.click("optInvoiceWithSalesTax"); // offered in every mode, so it stays chosen
    clerk.choose("mnuViewDeliveryChallan");
    EXPECT_TRUE(clerk.find<QAbstractButton>("optInvoiceWithSalesTax").isChecked());
}

TEST_P(SalesPrinting, SixtyLinesRunOverPagesAndAddUp) {
    db.update("tblPartyInfo",
              {{"PartyAddress", "PLOT 114-B SECTOR 23 KORANGI INDUSTRIAL AREA NEAR THE WATER TOWER KARACHI"},
               {"PartyPhone", "021-35061234"},
               {"PartyDesc", "PACKING STORE"},
               {"PartySaleTaxNo", "12-00-5205-001-73"},
               {"PartyNTN", "0711554-7"}},
              "PartyCode = ?", {alpha.code});
    std::vector<sales::InvoiceLine> lines;
    // The quantities run from 10,000 to 600,000 and add up to 1830 x 10,000. At 12.50 that is
    // 228,750,000, from which the taxes below follow.
    for (int number = 1; number <= 60; ++number) {
        // Every fifth description is a long one, so that rows of different lengths meet the page
        // breaks.
        const QString goods = number % 5 == 0
                                  ? "PRINTED FOLDING CARTON 350 GSM FOUR COLOURS WITH MATT LAMINATION"
                                  : "WOVEN LABEL";
        lines.push_back(line(goods + QString(" NO %1").arg(number), number * 10'000, 12.5, 17));
        lines.back().furtherTaxRate = 3;
        lines.back().weight = 12.5;
        lines.back().orderNo = "PO-4500871";
        lines.back().challanNo = QString::number(700 + number / 20);
    }
    storeInvoice({{"KORVELS", 1204, day}, alpha, 1, "DTRE/2026/114", "4819.2000"}, lines);
    chooseTitle("KORVELS");
    clerk.session.setCompanyHeader({"KORVELS PRINTERS", "12 Press Street, Urdu Bazaar, Lahore",
                                    "042-37230000", "accounts@korvels.example", "03-01-4911-001-19",
                                    "1234567-8"});

    clerk.choose("mnuViewInvoice");
    clerk.fill("cmbStamp", "ACCOUNTANT");
    for (const char* option : {"optSaleTaxInvoice", "optSaleTaxInvoiceDW", "optInvoiceWithSalesTax"}) {
        viewFirstFound(option);
        const Printed printed = clerk.printed();
        EXPECT_GT(printed.pages, 1);
        // As many headings as pages means that the invoice number and date are repeated on each
        // page.
        EXPECT_THAT(printed.lines.filter("Invoice No. 1204 dated 05/07/2026"), SizeIs(printed.pages));
        EXPECT_THAT(printed.lines.filter("|Pcs|"), SizeIs(60));
        EXPECT_TRUE(printed.lineWith("SELLER").contains(QRegularExpression(
            "KORVELS PRINTERS.*03-01-4911-001-19.*1234567-8.*ALPHA MILLS.*12-00-5205-001-73.*0711554-7")));
        EXPECT_TRUE(printed.lineWith("NO 1|").endsWith("|12.50|125,000|17|21,250|5,000|151,250"));
        EXPECT_EQ(printed.lineWith("NET AMOUNT"),
                  "Value excluding tax|228,750,000.00|Sales tax|38,887,500.00|Further tax|6,862,500.00|"
                  "CED|2,287,500.00|NET AMOUNT|276,787,500.00");
        EXPECT_EQ(printed.lineWith("ACCOUNTANT"), "ACCOUNTANT|For KORVELS PRINTERS");
        closeViewers();
    }
    viewFirstFound("optInvoiceWithBalance");
    // The net amount of 276,787,500 plus the 500 brought forward.
    EXPECT_TRUE(clerk.printed().lineWith("NET AMOUNT").endsWith("TOTAL BALANCE|276,788,000.00 DR"));

    clerk.choose("mnuViewPrintSaleRegister");
    fillJuly();
    clerk.click("cmdSaleRegister");
    // With the further tax and CED, the register comes to the invoice's net amount.
    const Printed journal = clerk.printed();
    // 750 is the weight, 60 x 12.5. The fourth amount joins further tax and CED: 6,862,500 +
    // 2,287,500 = 9,150,000.
    EXPECT_EQ(journal.lineWith("GRAND"),
              "GRAND TOTAL|750|228,750,000.00|38,887,500.00|9,150,000.00|276,787,500.00");
    // Each page that the invoice runs on to names its buyer again.
    EXPECT_GT(journal.pages, 1);
    EXPECT_THAT(journal.lines.filter(QRegularExpression(
                    "^Invoice No. 1204 dated 05/07/2026 +ALPHA MILLS +Sales Tax Reg. No. 12-00-5205-001-73")),
                SizeIs(journal.pages));
}

// The invoices of 1 and 31 July lie on the edges of the period and must be counted; the one of 1
// August must not.
TEST_P(SalesPrinting, TheRegistersSelectByTitlePartyAndPeriod) {
    sales::InvoiceLine withFurtherTax = line("TRAY", 10, 20, 17);
    withFurtherTax.furtherTaxRate = 3;
    storeInvoice({{"KORVELS", 1, {2026, 7, 1}}, alpha}, {line("BOX", 10, 10, 17), withFurtherTax});
    sales::InvoiceLine weighed = line("LID", 100, 10, 17);
    weighed.weight = 50;
    storeInvoice({{"KORVELS", 2, {2026, 7, 31}}, beta}, {weighed});
    storeInvoice({{"KORVELS", 3, {2026, 8, 1}}, alpha}, {line("AUGUST", 1, 100, 17)});
    storeInvoice({{"ZENITH", 1, day}, alpha}, {line("TAG", 1000, 10, 17)});
    chooseTitle("KORVELS");

    clerk.choose("mnuViewSaleRegisterSummary");
    fillJuly();
    clerk.fill("mskPartyCode", "1810001");
    clerk.photograph("frmSaleRegister");
    // ALPHA MILLS has 300 under KORVELS, BETA FOODS adds 1,000, and ZENITH's invoice adds 10,000
    // when all titles are taken. The summary has one tax column, so 51 + 6 appears there as 57.
    const std::pair<QString, QString> registers[] = {
        // The register and the summary agree, the further tax included.
        {"optSaleRegisterSingleParty", "GRAND TOTAL|300.00|51.00|6.00|357.00"},
        {"optSaleRegister", "GRAND TOTAL|50|1,300.00|221.00|6.00|1,527.00"},
        {"optSaleRegisterAllTitle", "GRAND TOTAL|50|11,300.00|1,921.00|6.00|13,227.00"},
        {"optSaleSummarySingleParty", "TOTAL|300.00|57.00|357.00"},
        {"optSaleSummary", "TOTAL|1,300.00|227.00|1,527.00"},
    };
    for (const auto& [option, total] : registers) {
        clerk.click(option);
        clerk.click("cmdSaleRegister");
        EXPECT_EQ(clerk.printed().lines.filter("TOTAL").back(), total) << option.toStdString();
        EXPECT_NE(clerk.printed().lineWith("From 01/07/2026 to 31/07/2026"), "");
    }
    // An invoice whose lines show no weight has none in its total either.
    clerk.click("optSaleRegister");
    clerk.click("cmdSaleRegister");
    EXPECT_EQ(clerk.printed().lineWith("INVOICE TOTAL"), "INVOICE TOTAL|300.00|51.00|6.00|357.00");
    // Five from the loop and one from the register just printed.
    EXPECT_THAT(closeViewers(), SizeIs(6));

    clerk.choose("mnuViewPrintClientDetail");
    fillJuly();
    clerk.click("cmdClientDetail");
    EXPECT_THAT(messages.take(), ElementsAre("Party name not found, please select correct party name"));
    // The refusal leaves the focus in the party's box, where three letters are enough to pick
    // ALPHA MILLS.
    clerk.type("alp");
    clerk.photograph("frmClientDetail");
    clerk.click("cmdClientDetail");
    // Goes by party and not by title: ZENITH's invoice of 10,000 is listed although KORVELS is
    // chosen.
    EXPECT_THAT(clerk.printed().lines.filter("TOTAL"),
                ElementsAre("INVOICE TOTAL|300.00|51.00|6.00|357.00",
                            "INVOICE TOTAL|10,000.00|1,700.00|0.00|11,700.00",
                            "TOTAL|10,300.00|1,751.00|6.00|12,057.00"));

    clerk.choose("mnuViewPrintSaleSummary");
    clerk.photograph("frmSummary");
    clerk.fill({{"cmbMonth", "JULY"}, {"mskYear", ""}});
    // The first Enter meets the empty year, the second a year of two digits; 2026 passes and the
    // last Enter prints.
    clerk.type("\n20\n2026\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("Year is missing, please enter year",
                                             "Year is missing, please enter proper year"));
    // Counts three lines, BOX, TRAY and TAG, over both titles. The tax is 17 + 34 + 1,700, without
    // the further tax of 6.
    EXPECT_EQ(clerk.printed().lineWith("ALPHA"), "1|18-10-001|ALPHA MILLS|3|1,751.00");
    EXPECT_EQ(clerk.printed().lineWith("TOTAL"), "TOTAL|4|1,921.00");
    EXPECT_THAT(clerk.viewers(), SizeIs(1));
}

// A title is stored without its outer blanks and in capitals, so the second entry counts as a
// duplicate however it is typed.
TEST_P(SalesPrinting, ATitleIsAddedOnceAndThenChosen) {
    clerk.choose("mnuAddTitleName");
    clerk.type("  apex press ");
    clerk.photograph("frmAddTitleName");
    failEachStatementOf([&] { clerk.click("cmdOkay"); });
    clerk.type(" apex press\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Title Name has been saved successfully.",
                                             "Title Name already exist, duplication is not allowed."));
    EXPECT_EQ(clerk.focused(), "txtTitleName");

    clerk.choose("mnuTitleName");
    EXPECT_THAT(clerk.items("cmbTitleName"), ElementsAre("APEX PRESS", "KORVELS", "ZENITH"));
    clerk.photograph("frmTitleName");
    // The first title in the list is already offered, so Enter alone is enough to choose it.
    clerk.type("\n\n");
    EXPECT_EQ(clerk.session.gTitleName, "APEX PRESS");
}

} // namespace
} // namespace qorb::test
