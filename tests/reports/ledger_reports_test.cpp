/*
 * Prints ledgers, ageing reports and the cash book through the clerk's windows and compares the
 * lines with sums worked out by hand from the TradingYear vouchers. A test fills the boxes, clicks
 * the print button and reads the report back as lines whose cells are joined by '|'; body() cuts
 * these down to what stands below the column heads. Rows that a test adds go in through db, a
 * connection apart from the clerk's session, so expected figures are the base year plus what the
 * same test added earlier.
 */
#include "reports/trading_year.h"

namespace qorb::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LedgerReports : public TradingYear {
protected:
    Printed printFor(const QString& party, const QString& option, Entries entries = {}) {
        entries.emplace_back("cmbPartyName", party);
        return print("mnuPPLedgerOfAccount", option, entries);
    }
};
ON_BOTH_ENGINES(LedgerReports);

// The balance brought forward is the opening 2,500 plus JV 1 of 4,000. JV 4 was entered after JV 2
// but is dated earlier, so it comes first: the date decides, not the voucher number. The voucher
// of 1 March shows that the last day of the period is included.
TEST_P(LedgerReports, ALedgerRunsInDateOrderFromItsBalanceBroughtForward) {
    clerk.choose("mnuPPLedgerOfAccountVW");
    // The proposed start is the day after the opening date 01/01/2000, so that opening balances
    // are brought forward instead of being listed as entries.
    EXPECT_EQ(clerk.text("mskDateFrom"), "02/01/2000");
    clerk.type("mills\x1b\n");
    EXPECT_EQ(clerk.text("mskPartyCode"), alpha);
    clerk.fill("mskDateFrom", "15012026");
    clerk.type("\n01032026");
    clerk.photograph("frmPartySearch");
    clerk.type("\n\n");

    EXPECT_THAT(body(clerk.printed()),
                ElementsAre("BALANCE BROUGHT FORWARD|6,500.00 DR",
                            "20/01/2026|JV 4|ENTERED LATE|600.00|7,100.00 DR",
                            "05/02/2026|CR 1|ON ACCOUNT|3,000.00|4,100.00 DR",
                            "01/03/2026|JV 2|LABELS|1,000.25|5,100.25 DR",
                            "TOTAL AND CLOSING BALANCE|1,600.25|3,000.00|5,100.25 DR"));
    EXPECT_EQ(clerk.focused(), "mskDateFrom");
}

// Nine times 99,999,999,999 is 899,999,999,991, and JV 2 of 1 March adds 1,000.25 to the debits.
// The 4,100.00 brought forward from February then makes the closing balance 900,000,005,091.25.
TEST_P(LedgerReports, TheLedgersHaveRoomForTheLargestAmounts) {
    const Amount largest = *Amount::parse("99999999999");
    for (int times = 0; times < 9; ++times)
        addVoucher("JV", day(10, 3), alpha, sales, largest, "THE LARGEST AMOUNT THAT A VOUCHER LINE TAKES");
    for (const char* option : {"optLedger", "optLedgerWithSaleTax"}) {
        const Printed printed = printFor("ALPHA MILLS", option, period("0103", "3103"));
        EXPECT_EQ(printed.lines.filter("99,999,999,999.00").size(), 9) << option;
        // The ledger with sale tax has one more amount column, so the start and the end of the
        // total line are compared and the cells between them are left open.
        const QString total = printed.lineWith("TOTAL AND CLOSING");
        EXPECT_TRUE(total.startsWith("TOTAL AND CLOSING BALANCE|900,000,000,991.25|") &&
                    total.endsWith("|900,000,005,091.25 DR"))
            << total.toStdString();
    }
}

TEST_P(LedgerReports, ALedgerWithoutEntriesStillNamesItsAccountAndBalance) {
    for (const char* option : {"optLedger", "optLedgerWithSaleTax"}) {
        const Printed printed = printFor("ALPHA MILLS", option, period("0104", "3004"));
        EXPECT_TRUE(printed.lines[0].contains("ALPHA MILLS|Account 18-10-001. From 01/04/2026")) << option;
        EXPECT_EQ(printed.lines[1], "ADDRESS|MALL ROAD|PHONE|0300");
        EXPECT_THAT(body(printed), ElementsAre("BALANCE BROUGHT FORWARD|5,100.25 DR", "No entries",
                                               testing::Truly([](const QString& total) {
                                                   // Comparing the end alone suits both options,
                                                   // whether the total line has two amounts before the
                                                   // balance or three.
                                                   return total.endsWith("|0.00|0.00|5,100.25 DR");
                                               })));
    }
    // Nothing is owed either way.
    addAccount("18-10-009", "GAMMA PRESS");
    EXPECT_EQ(body(printFor("GAMMA PRESS", "optLedger", period("0104", "3004"))).front(),
              "BALANCE BROUGHT FORWARD|0.00");
}

TEST_P(LedgerReports, TheSaleTaxStandsApartAndCountsInTheBalance) {
    addVoucher("SV", day(2, 4), alpha, sales, 1'170, "INVOICE");
    // The voucher carries the full 1,170. The invoice with the same number and party splits it
    // into 1,000 and 170 for the two columns, while the balance still rises by the whole sum, from
    // 5,100.25 to 6,270.25.
    db.insert("tblInvoice",
              {{"InvoiceNo", 1}, {"PartyCode", alpha}, {"Price", 1'000}, {"SaleTaxPayable", 170}});
    addVoucher("BR", day(3, 4), bank, alpha, 70, "CHEQUE");

    EXPECT_THAT(body(printFor("ALPHA MILLS", "optLedgerWithSaleTax", period("0104", "3004"))),
                ElementsAre("BALANCE BROUGHT FORWARD|5,100.25 DR",
                            "02/04/2026|SV 1|INVOICE|1,000.00|170.00|6,270.25 DR",
                            "03/04/2026|BR 2|CHEQUE|70.00|6,200.25 DR",
                            "TOTAL AND CLOSING BALANCE|1,000.00|170.00|70.00|6,200.25 DR"));
}

TEST_P(LedgerReports, WrongEntriesPrintNothingAndPointAtTheirFault) {
    const struct {
        QString box, text, culprit, message;
    } faults[] = {
        {"cmbPartyName", "NOBODY", "cmbPartyName", "Party name not found"},
        {"mskPartyCode", "1899999", "cmbPartyName", "Party name not found"},
        {"mskDateFrom", "0101", "mskDateFrom", "Date is missing"},
        {"mskDateTo", "31042026", "mskDateTo", "Wrong date"},
        {"mskDateTo", "31122025", "mskDateTo", "The period ends before it begins"},
    };
    clerk.choose("mnuPPLedgerOfAccount");
    for (const auto& [box, text, culprit, message] : faults) {
        clerk.fill(period("0101", "3103"));
        // The faulty box comes after the valid party, so that in the first case NOBODY replaces
        // BETA. Refilling the period on each round keeps the fault of one round out of the next.
        clerk.fill({{"cmbPartyName", "BETA"}, {box, text}});
        clerk.click("cmdPrint");
        EXPECT_TRUE(messages.take().join('\n').startsWith(message)) << text.toStdString();
        EXPECT_EQ(clerk.focused(), culprit);
    }
    EXPECT_THAT(clerk.viewers(), IsEmpty());
}

TEST_P(LedgerReports, APartysAgeingListsTheNewestDebitsAndLeavesAnOpenVoucherAlone) {
    db::Connection& workstation = clerk.session.db();
    TestWriter::transaction(workstation, [&] {
        // Stands for a voucher still being entered at this workstation. The ageing report must
        // neither list the 77 nor clear the row away, even when its statements fail.
        workstation.insert("tblPartyBalanceEmpty", {{"SrNo", 1}, {"PartyDR", 77}});
    });
    const auto age = [](QDate date) {
        return groupedNumber(static_cast<double>(date.daysTo(QDate::currentDate())));
    };

    clerk.choose("mnuAgingReport");
    clerk.fill("cmbPartyName", "ALPHA MILLS");
    clerk.click("optAging");
    failEachStatementOf([&] { clerk.click("cmdPrint"); });
    // Debits are taken from the newest backwards until they make up the balance: 5,100.25 -
    // 1,000.25 - 600 leaves 3,500 of the 4,000 in JV 1. They are printed oldest first, with ages
    // counted up to the current date.
    EXPECT_THAT(body(clerk.printed()), ElementsAre("1|10/01/2026|1|" + age(day(10, 1)) + "|3,500.00",
                                                   "2|20/01/2026|4|" + age(day(20, 1)) + "|600.00",
                                                   "3|01/03/2026|2|" + age(day(1, 3)) + "|1,000.25",
                                                   "TOTAL|5,100.25", "BALANCE|5,100.25 DR"));
    EXPECT_THAT(lines(workstation, "SELECT PartyDR FROM tblPartyBalanceEmpty"), ElementsAre("77"));

    // BETA is 300 in credit, so there are no debits to age.
    EXPECT_THAT(body(printFor("BETA", "optAging")),
                ElementsAre("No entries", "TOTAL|0.00", "BALANCE|300.00 CR"));
}

TEST_P(LedgerReports, TheAgeingByPeriodsTakesAllPartiesOrOne) {
    // The apostrophe would end a quoted SQL text if the name were pasted into a statement.
    addAccount("18-10-002", "O'NEIL", 40);
    const Printed all = printFor("", "optAgingPeriod", {{"mskDateTo", "31032026"}});
    // For ALPHA MILLS the columns hold March, February, January and everything older. The receipt
    // of 3,000 stays negative in its own period and is not set against older debts. Empty cells
    // leave no trace in a line, which is why O'NEIL has just two amounts.
    EXPECT_THAT(body(all),
                ElementsAre("18-10-000   CUSTOMERS",
                            "18-10-001|ALPHA MILLS|1,000.25|-3,000.00|4,600.00|2,500.00|5,100.25 DR",
                            "18-10-002|O'NEIL|40.00|40.00 DR",
                            "TOTAL CUSTOMERS|1,000.25|-3,000.00|4,600.00|2,540.00|5,140.25 DR",
                            "TOTAL|1,000.25|-3,000.00|4,600.00|2,540.00|5,140.25 DR"));
    EXPECT_EQ(body(printFor("O'NEIL", "optAgingPeriod")).back(), "TOTAL|0.00|0.00|0.00|40.00|40.00 DR");
    // The report names the party that it was narrowed to.
    EXPECT_NE(all.lineWith("All parties"), "");
    const Printed one = printFor("BETA", "optAgingPeriod");
    EXPECT_EQ(one.lineWith("No entries"), "No entries");
    EXPECT_NE(one.lineWith("Of BETA only"), "");
}

TEST_P(LedgerReports, TheCashBookEndsWithTheCashInHand) {
    // On the same day the receipt precedes the payment, though the payment was entered first. JV 5
    // takes 50 out of cash without a cash voucher, so it is shown apart: 2,799.50 - 50 = 2,749.50.
    EXPECT_THAT(
        body(print("mnuCashBookBetweenTwoDates", {}, period("0101", "3103"))),
        ElementsAre(
            "CASH BROUGHT FORWARD|1,000.00 DR",
            "05/02/2026|CR 1|18-10-001|ALPHA MILLS|ON ACCOUNT|3,000.00|4,000.00 DR",
            "05/02/2026|CP 1|21-10-004|OFFICE RENT|RENT|1,200.50|2,799.50 DR",
            "TOTAL AND CLOSING BALANCE|3,000.00|1,200.50|2,799.50 DR",
            "Entries on the cash account other than cash vouchers|50.00 CR|CASH IN HAND|2,749.50 DR"));
    clerk.photograph("frmCashBook");

    // The next period opens with 2,749.50, not 2,799.50, so the balance brought forward does
    // include the journal voucher.
    EXPECT_THAT(body(print("mnuCashBookBetweenTwoDates", {}, period("0104", "3004"))),
                ElementsAre("CASH BROUGHT FORWARD|2,749.50 DR", "No entries",
                            "TOTAL AND CLOSING BALANCE|0.00|0.00|2,749.50 DR", "CASH IN HAND|2,749.50 DR"));

    const QString renamed = "CASH IN THE SAFE OF THE HEAD OFFICE AT MALL ROAD";
    db.update("tblPartyInfo", {{"PartyName", renamed}}, "PartyCode = ?", {cash});
    EXPECT_EQ(body(print("mnuCashBookBetweenTwoDates", {}, period("0104", "3004"))).back(),
              renamed + "|2,749.50 DR");
}

TEST_P(LedgerReports, NoOtherWorkstationCanChangeTheParametersBeforeTheRowsAreRead) {
    // Makes a blocked write on this connection fail after 20 milliseconds instead of waiting for
    // the report, which cannot go on until the hook returns.
    db.execute(GetParam() == db::Engine::Sqlite ? "PRAGMA busy_timeout = 20" : "SET lock_timeout = 20");
    int attempts = 0;
    clerk.session.db().beforeStatement = [&](const QString& sql) {
        if (!sql.startsWith("SELECT * FROM Ledger"))
            return;
        ++attempts;
        EXPECT_THROW(db.update("tblQTClientInfo", {{"PartyCode", beta}}), Failure);
    };
    const Printed mine = printFor("ALPHA MILLS", "optLedger", period("0101", "3103"));
    // The hook refers to local variables and would also try its write during later statements of
    // this session.
    clerk.session.db().beforeStatement = {};
    // Without this count the test would pass even if the hook had never met the ledger query.
    EXPECT_EQ(attempts, 1);
    EXPECT_THAT(mine.lines, Contains("TOTAL AND CLOSING BALANCE|5,600.25|3,000.00|5,100.25 DR"));

    Workstation other{database};
    other.choose("mnuPPLedgerOfAccount");
    other.fill({{"cmbPartyName", "BETA"}, {"mskDateTo", "31032026"}});
    other.click("cmdPrint");
    EXPECT_THAT(other.printed().lines, Contains("TOTAL AND CLOSING BALANCE|0.00|300.00|300.00 CR"));
    EXPECT_EQ(clerk.printed().lines, mine.lines);
}

} // namespace
} // namespace qorb::test
