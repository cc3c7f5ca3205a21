/*
 * Prints vouchers, voucher listings, the cheque list and the bill reports, and reads the result
 * back through printed(), which gives the caption, the page count and lines whose columns are
 * joined by '|'. Ledger rows are mostly posted without the entry windows, while cheques and
 * invoices are inserted directly, so each total can be worked out from the seeded amounts.
 * VoucherPrinting covers vouchers and listings, and BillStatus the window that moves invoices
 * between pending and done. Their constructors seed the accounts first, and BillStatus also opens
 * and searches its window before a test body starts.
 */
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class VoucherPrinting : public BooksTest {
protected:
    // A long account name, so that the name column is tested at a realistic width.
    VoucherPrinting() { addAccount("18-10-001", "THE INTERNATIONAL PACKAGING AND CARTON COMPANY LTD"); }
};
ON_BOTH_ENGINES(VoucherPrinting);

TEST_P(VoucherPrinting, ACashVoucherIsPrintedWithoutItsCashLine) {
    // The first account is debited and the second credited. The two vouchers of this day get
    // numbers 1 and 2, and the second is the one printed.
    addVoucher("CP", {2026, 3, 5}, "21-10-001", "19-10-001", 1);
    addVoucher("CP", {2026, 3, 5}, "18-10-001", "19-10-001", 123456789,
               "REFUND OF THE ADVANCE FOR ORDER 4711");
    clerk.choose("mnuPrintVoucher");
    // Leaving the number empty and then giving a number without a type are each refused with a
    // message of their own, and the window stays usable.
    clerk.type("\n\n\n2\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("Please enter voucher #, empty field doesn't show any voucher",
                                             "Voucher type is missing, please select voucher type"));
    clerk.type("c\n\n05032026");
    clerk.photograph("frmPrintVoucher");
    clerk.type("\n\n");

    const Printed voucher = clerk.printed();
    EXPECT_EQ(voucher.caption, "SINGLE VOUCHER");
    EXPECT_TRUE(voucher.lines.front().contains("CASH PAID VOUCHER"));
    // The credit of 123,456,789 on the cash account 19-10-001 is left out, so the credit column
    // comes to 0.00 although the voucher balances.
    EXPECT_EQ(voucher.lineWith("TOTAL"), "TOTAL|123,456,789.00|0.00");
    EXPECT_EQ(clerk.focused(), "cmbVoucherType");
}

TEST_P(VoucherPrinting, EveryPageOfALongVoucherSaysWhichItIs) {
    addAccount("18-10-002", "THE INTERNATIONAL PACKAGING AND CARTON CO PVT LTD");
    const Amount largest = *Amount::parse("99999999999");
    std::vector<LedgerLine> lines;
    for (int line = 0; line < 60; ++line) {
        // Accounts change every two lines and sides every line: 0 debits and 1 credits 18-10-001,
        // 2 debits and 3 credits 18-10-002. Each account balances, and each column gets 30
        // amounts.
        const QString account = line % 4 < 2 ? "18-10-001" : "18-10-002";
        lines.push_back({account, line % 2 ? 0 : largest, line % 2 ? largest : 0,
                         "ADJUSTMENT OF THE ADVANCE FOR ORDER 4711"});
    }
    // Posted directly, because 60 lines typed by hand would test the entry window instead. A
    // refused transaction would leave nothing to print, so it is checked here.
    EXPECT_FALSE(TestWriter::transaction(db, [&] {
                     return post(db, {.type = "JV",
                                      .number = 1,
                                      .date = {2026, 3, 5},
                                      .lines = lines,
                                      .stamp = Stamp{"ADMINISTRATOR", {2026, 3, 5}}});
                 }).refused());
    clerk.choose("mnuPrintVoucher");
    clerk.fill({{"cmbVoucherType", "JV"}, {"txtShowVoucherNo", "1"}, {"mskDate", "05032026"}});
    clerk.click("cmdVoucherNoOkay");

    const Printed voucher = clerk.printed();
    EXPECT_GT(voucher.pages, 1);
    // The heading must occur once for every page, whatever number of pages the printer makes of
    // the 60 lines.
    EXPECT_THAT(voucher.lines.filter("JOURNAL VOUCHER|JV voucher # 1 dated 05/03/2026"),
                SizeIs(voucher.pages));
    // 30 x 99,999,999,999 = 2,999,999,999,970, two digits more than a single amount may have, and
    // the column still has to show it in full.
    EXPECT_EQ(voucher.lineWith("TOTAL"), "TOTAL|2,999,999,999,970.00|2,999,999,999,970.00");
}

TEST_P(VoucherPrinting, EqualLinesArePrintedInTheOrderOfEntry) {
    addAccount("14-10-001", "ALPHA PAPER"); // read before the equal lines, which are then out of order
    // One credit of 2400 balances the 24 debits of 100 that follow.
    std::vector<LedgerLine> lines{{"14-10-001", 0, 2400, "PAID FOR THE MONTH"}};
    QStringList entered;
    for (int line = 1; line <= 24; ++line) {
        // The descriptions count down, from SHARE 24 on the first line to SHARE 1 on the last. The
        // lines are otherwise equal, so sorting by description would not give the order of entry.
        const QString description = QString("SHARE %1 OF THE MONTH").arg(25 - line);
        lines.push_back({"18-10-001", 100, 0, description});
        entered << description;
    }
    EXPECT_FALSE(TestWriter::transaction(db, [&] {
                     return post(db, {.type = "JV",
                                      .number = 1,
                                      .date = {2026, 3, 5},
                                      .lines = lines,
                                      .stamp = Stamp{"ADMINISTRATOR", {2026, 3, 5}}});
                 }).refused());
    clerk.choose("mnuPrintVoucher");
    clerk.fill({{"cmbVoucherType", "JV"}, {"txtShowVoucherNo", "1"}, {"mskDate", "05032026"}});
    clerk.click("cmdVoucherNoOkay");

    QStringList printed;
    // Column 3, counted from zero, is the description. The credit line is filtered out because its
    // text has no "SHARE ".
    for (const QString& line : clerk.printed().lines.filter("SHARE "))
        printed << line.section('|', 3, 3);
    EXPECT_EQ(printed, entered);
}

TEST_P(VoucherPrinting, ACashLineThatWasTypedIsPrinted) {
    // Cash is debited in both vouchers, but in the JV it is an ordinary typed line and is printed:
    // 70.00 on both sides. In the CR it is the automatic line and is dropped, which leaves 0.00
    // against 40.00. The type of voucher decides, not the account.
    addVoucher("JV", {2026, 3, 6}, "19-10-001", "18-10-001", 70, "CASH BROUGHT BY THE CUSTOMER");
    addVoucher("CR", {2026, 3, 6}, "19-10-001", "18-10-001", 40);
    const struct {
        QString type, total;
    } vouchers[] = {{"JV", "TOTAL|70.00|70.00"}, {"CR", "TOTAL|0.00|40.00"}};

    clerk.choose("mnuPrintVoucher");
    for (const auto& [type, total] : vouchers) {
        clerk.fill({{"cmbVoucherType", type}, {"txtShowVoucherNo", "1"}, {"mskDate", "06032026"}});
        clerk.click("cmdVoucherNoOkay");
        EXPECT_EQ(clerk.printed().lineWith("TOTAL"), total) << type.toStdString();
    }
}

TEST_P(VoucherPrinting, EachListingSelectsItsOwnRows) {
    addVoucher("JV", {2025, 12, 31}, "21-10-001", "18-10-001", 1); // entered on 01/01/2026, like all
    addVoucher("BC", {2026, 1, 1}, "18-10-001", "21-10-005", 20);
    // The day falls back by one after every five vouchers, from 31 down to 26 January, so all 30
    // lie in the period and come to 30,000,000.
    for (int day = 0; day < 30; ++day)
        addVoucher("CP", QDate(2026, 1, 31).addDays(-day / 5), "21-10-004", "19-10-001", 1000000);
    // One day after the period, so this 300 may turn up in the listing by date of entry but in no
    // other.
    addVoucher("CP", {2026, 2, 1}, "21-10-004", "19-10-001", 300);

    clerk.choose("mnuVoucherListing");
    // The same window serves both menu items, but the option for record tracking is hidden when it
    // is opened as the voucher listing.
    EXPECT_FALSE(clerk.sees("optRecordTracking"));
    EXPECT_EQ(clerk.text("mskDateFrom"), "02/01/2000");
    clerk.choose("mnuRecordTracking");
    // 31 February does not exist, so the second date is refused and has to be filled in again
    // below.
    clerk.type("01012026\n31022026\n");
    EXPECT_THAT(messages.take(), ElementsAre("Wrong date, please enter correct date"));
    clerk.fill({{"mskDateTo", "31012026"}, {"cmbVoucherTypeSingle", "CP"}});
    clerk.photograph("frmPrintVoucherListing");

    // Record tracking goes by the date of entry and so takes in everything: 30,000,000 + 20 + 300
    // + 1 = 30,000,321. The full listing goes by voucher date and drops the 300 and the 1.
    const struct {
        QString option, caption, total;
    } listings[] = {
        {"optBounceVouchers", "BOUNCE VOUCHERS", "20.00"},
        {"optSingleVoucher", "CP VOUCHER LISTING", "30,000,000.00"},
        {"optRecordTracking", "RECORD TRACKING", "30,000,321.00"},
        {"optAllVouchers", "VOUCHER LISTING", "30,000,020.00"},
    };
    for (const auto& listing : listings) {
        clerk.click(listing.option);
        clerk.click("cmdDailyVoucherListing");
        const Printed printed = clerk.printed();
        EXPECT_EQ(printed.caption, listing.caption);
        EXPECT_EQ(printed.lineWith("TOTAL|"), "TOTAL|" + listing.total + '|' + listing.total);
    }
}

TEST_P(VoucherPrinting, TheListingsHaveRoomForAYearOfTheLargestAmounts) {
    // The largest amounts that the voucher, cheque and invoice windows take, every month of the year.
    const Amount largest = *Amount::parse("99999999999");
    const QString customer = "THE INTERNATIONAL PACKAGING AND CARTON COMPANY LTD";
    for (int month = 1; month <= 12; ++month) {
        const QDate day(2026, month, 5);
        addVoucher("JV", day, "18-10-001", "20-10-002", largest,
                   "PRINTED CARTONS 300 GSM FOUR COLOURS WITH MATT LAMINATION");
        // Four of the twelve cheques are posted, and the total of the list counts them along with
        // the waiting ones.
        db.insert("tblPostDatedCheque", {{"VDate", day},
                                         {"ChequeDate", day.addDays(20)},
                                         {"PartyName", customer},
                                         {"BankName", "HABIB METROPOLITAN BANK LIMITED SHAHRAH-E-QUAID"},
                                         {"Description", "CHQ 4711 AGAINST THE INVOICES OF THE MONTH"},
                                         {"Amount", largest},
                                         {"Status", month % 3 ? "POST DATED" : "POSTED"}});
        // The odd months are pending and the even ones done, six of each. The pending report
        // therefore shows half of the year: 6 x 85,470,085,470 = 512,820,512,820 and 6 x
        // 99,999,999,999 = 599,999,999,994.
        db.insert("tblInvoice", {{"InvoiceNo", month},
                                 {"TitleName", "KORVELS PRINTERS AND PACKAGES"},
                                 {"PartyName", customer},
                                 {"PartyCode", "18-10-001"},
                                 {"InvoiceDate", day},
                                 {"ChallanNo", "1201, 1202, 1203"},
                                 {"TermsOfSale", "CREDIT OF THIRTY DAYS FROM THE DATE OF DELIVERY"},
                                 {"Price", qint64{85'470'085'470}},
                                 {"ValueIncludingTax", qint64{99'999'999'999}},
                                 {"Status", month % 2 ? "" : "DONE"}});
    }
    // 12 x 99,999,999,999.
    const QString year = "TOTAL|1,199,999,999,988.00";

    clerk.choose("mnuVoucherListing");
    clerk.fill({{"mskDateFrom", "01012026"}, {"mskDateTo", "31122026"}});
    clerk.click("optAllVouchers");
    clerk.click("cmdDailyVoucherListing");
    // Cutting off the five letters of TOTAL leaves the bar and the amount, so the expected line
    // has the same sum under debit and credit.
    EXPECT_EQ(clerk.printed().lineWith("TOTAL|"), year + year.mid(5));

    clerk.choose("mnuPrintPostDatedCheque");
    EXPECT_EQ(clerk.printed().lineWith("TOTAL|"), year);

    clerk.choose("mnuBillWisePayment");
    clerk.fill({{"cmbPartyName", customer}, {"mskDateFrom", "01012026"}, {"mskDateTo", "31122026"}});
    const std::pair<QString, QString> reports[] = {
        {"optBillWisePayment", "TOTAL|1,025,641,025,640.00|1,199,999,999,988.00"},
        {"optPendingPayment", "TOTAL|512,820,512,820.00|599,999,999,994.00"},
    };
    for (const auto& [option, total] : reports) {
        clerk.click(option);
        clerk.click("cmdSearch");
        EXPECT_EQ(clerk.printed().lineWith("TOTAL|"), total) << option.toStdString();
    }
}

class BillStatus : public BooksTest {
protected:
    BillStatus() {
        addAccount("18-10-001", "ALPHA MILLS");
        // Invoice number 5 exists under two titles. Its two EAST rows make one line of 110.00, and
        // WEST is a separate invoice of 12,000,000.00.
        addInvoiceLine(5, "EAST", 100);
        addInvoiceLine(5, "EAST", 10);
        addInvoiceLine(5, "WEST", 12000000);
        addInvoiceLine(7, "EAST", 3000, "DONE");
        clerk.choose("mnuBillWisePayment");
        // The rows have to be there before this, since the typing ends in a search that fills both
        // grids. The invoices are dated on the last day of the period, which is included.
        clerk.type("alp\n\n01032026\n31032026\n\n");
    }

    // No Price is given, so the first amount column of the reports stays at 0.00.
    void addInvoiceLine(int number, const QString& title, int value, const QString& status = "") {
        db.insert("tblInvoice", {{"InvoiceNo", number},
                                 {"TitleName", title},
                                 {"PartyName", "ALPHA MILLS"},
                                 {"PartyCode", "18-10-001"},
                                 {"InvoiceDate", QDate(2026, 3, 31)},
                                 {"TermsOfSale", "CARTONS"},
                                 {"ValueIncludingTax", value},
                                 {"Status", status}});
    }
};
ON_BOTH_ENGINES(BillStatus);

TEST_P(BillStatus, AClickMovesOneInvoiceOfOneTitle) {
    clerk.photograph("frmBillWisePayment");
    // Row 0 is 5 EAST. WEST has the same number and must stay behind.
    clerk.doubleClickRow("dgPending", 0);
    EXPECT_THAT(clerk.rows("dgPending"), ElementsAre("5|CARTONS|12,000,000.00|WEST"));
    EXPECT_THAT(clerk.rows("dgDone"), ElementsAre("5|CARTONS|110.00|EAST", "7|CARTONS|3,000.00|EAST"));

    const QStringList before = contents(db);
    // With a report option chosen, a double click in the grid does nothing and says nothing. With
    // the search option chosen but an unfinished date it is refused, which accounts for the single
    // message.
    clerk.click("optPendingPayment");
    clerk.doubleClickRow("dgDone", 0);
    clerk.click("optBillWiseSearch");
    clerk.fill("mskDateTo", "31");
    clerk.doubleClickRow("dgDone", 0);
    EXPECT_THAT(messages.take(), ElementsAre("Date is missing, please enter proper date"));
    EXPECT_EQ(contents(db), before);

    clerk.fill("mskDateTo", "31032026");
    // The click works in the other direction too: row 1 is invoice 7, which leaves the done grid.
    failEachStatementOf([&] { clerk.doubleClickRow("dgDone", 1); });
    EXPECT_THAT(clerk.rows("dgDone"), ElementsAre("5|CARTONS|110.00|EAST"));
}

TEST_P(BillStatus, ThePendingReportLeavesOutWhatIsPaid) {
    clerk.click("optPendingPayment");
    clerk.click("cmdSearch");
    // 110 + 12,000,000. The 3,000 of invoice 7 is done and therefore left out.
    EXPECT_EQ(clerk.printed().lineWith("TOTAL|"), "TOTAL|0.00|12,000,110.00");

    clerk.click("optBillWisePayment");
    clerk.click("cmdSearch");
    EXPECT_EQ(clerk.printed().caption, "BILL WISE PAYMENT");
    EXPECT_EQ(clerk.printed().lineWith("Paid"), "Paid|3,000.00|PENDING|12,000,110.00");

    // A party without invoices, and one that was added after the window had opened, still gets its
    // name and code at the head of the report.
    addAccount("18-10-002", "BETA FOODS");
    clerk.fill("cmbPartyName", "BETA FOODS");
    clerk.click("cmdSearch");
    EXPECT_EQ(clerk.printed().lineWith("PARTY"), "PARTY|BETA FOODS|Party code|18-10-002");
}

TEST_P(BillStatus, AnInvoiceOfTwoChallansIsOneLineAndOneClickMarksItWhole) {
    // The row of 10 gets a challan number of its own and the row of 100 keeps none. If the grid
    // grouped by challan, invoice 5 EAST would fall into two lines.
    db.update("tblInvoice", {{"ChallanNo", "2"}}, "ValueIncludingTax = ?", {10});
    clerk.click("cmdSearch");
    EXPECT_THAT(clerk.rows("dgPending"),
                ElementsAre("5|CARTONS|110.00|EAST", "5|CARTONS|12,000,000.00|WEST"));
    clerk.doubleClickRow("dgPending", 0);
    EXPECT_THAT(clerk.rows("dgPending"), ElementsAre("5|CARTONS|12,000,000.00|WEST"));
    EXPECT_THAT(clerk.rows("dgDone"), ElementsAre("5|CARTONS|110.00|EAST", "7|CARTONS|3,000.00|EAST"));
    // Both rows have to be marked. The one with the empty challan number sorts first.
    EXPECT_THAT(query("SELECT ChallanNo, Status FROM tblInvoice WHERE TitleName = 'EAST' AND InvoiceNo = 5 "
                      "ORDER BY ChallanNo"),
                ElementsAre("|DONE", "2|DONE"));
}

} // namespace
} // namespace qorb::test
