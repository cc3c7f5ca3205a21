/*
 * Prints the balance reports from the menu, as a clerk would, and compares their lines with
 * figures worked out from a small trading year. Most tests add what they need to those books, then
 * choose a menu item or call print() with an option, dates and a button, and read the printed
 * lines back with a bar between cells. The same few balances recur in several reports, so a
 * changed voucher in the shared books alters many expected figures at once. Windows keep what was
 * entered, and some tests depend on that.
 */
#include "reports/trading_year.h"

#include <QRegularExpression>

namespace qorb::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The group headings and group totals are checked in full by a few tests. The others drop them, so
// that they state the account lines alone.
class BalanceReports : public TradingYear {
protected:
    /// The lines of the accounts and those from the grand total on.
    static QStringList withoutGroups(const Printed& printed) {
        // The pattern matches lines that do not begin as a group does. "18-10-000   CUSTOMERS" and
        // "TOTAL CUSTOMERS|" are dropped, while "TOTAL|" stays because a bar follows the word, and
        // "11-11-000|LONG LOANS" stays because a bar and not three spaces follows the code.
        static const QRegularExpression otherThanGroups(R"(^(?!\d\d-\d\d-000   |GROUP |TOTAL \w))");
        return body(printed).filter(otherThanGroups);
    }
};
ON_BOTH_ENGINES(BalanceReports);

// Group 17-10 is headed by its bare code, the others by the code and name of their group account.
// The sides agree: 1,799.50 + 300.00 + 1,200.50 and 300.00 + 1,999.75 + 1,000.25 are both
// 3,300.00.
TEST_P(BalanceReports, TheTrialBalanceOfAPeriodHasHeadingsThoughNoGroupAccountMoved) {
    EXPECT_THAT(
        body(print("mnuTrialBalance", "optBetweenTwoDates", period("0502", "1003"))),
        ElementsAre("GROUP 17-10", "17-10-001|BETA|300.00", "TOTAL GROUP 17-10|0.00|300.00",
                    "18-10-000   CUSTOMERS", "18-10-001|ALPHA MILLS|1,999.75",
                    "TOTAL CUSTOMERS|0.00|1,999.75", "19-10-000   CASH", "19-10-001|CASH IN HAND|1,799.50",
                    "TOTAL CASH|1,799.50|0.00", "19-11-000   CASH IN BANKS", "19-11-001|BANK|300.00",
                    "TOTAL CASH IN BANKS|300.00|0.00", "20-10-000   SYSTEM SALE AND PURCHASE ACCOUNTS",
                    "20-10-002|INVOICE BALANCE|1,000.25",
                    "TOTAL SYSTEM SALE AND PURCHASE ACCOUNTS|0.00|1,000.25", "21-10-000   ADMIN EXPENSES",
                    "21-10-004|OFFICE RENT|1,200.50", "TOTAL ADMIN EXPENSES|1,200.50|0.00",
                    "TOTAL|3,300.00|3,300.00"));
    clerk.photograph("frmTrialBalance");

    // The menu chooses the option that needs no dates, so a spoilt one holds nobody up.
    clerk.fill("mskDateTo", "99");
    const Printed plain = print("mnuTrialBalance");
    EXPECT_FALSE(clerk.widget("mskDateTo").isEnabled());
    EXPECT_THAT(plain.lines, IsSupersetOf({"18-10-001|ALPHA MILLS|5,100.25", "TOTAL|16,500.75|16,500.75"}));
    // lineWith gives an empty string when no line holds the text. The line for the difference is
    // left out when both sides agree.
    EXPECT_EQ(plain.lineWith("DIFFERENCE"), "");
}

TEST_P(BalanceReports, AGroupAccountsOwnBalanceIsShownAndSoIsATrialBalanceThatDoesNotAgree) {
    // An opening credit of 80 with nothing against it, on an account whose code marks it as a
    // group. It must appear as an account line with its balance and put the credits 80 above the
    // debits.
    addAccount("11-11-000", "LONG LOANS", -80);
    EXPECT_THAT(print("mnuTrialBalance", "optWithoutClosing").lines,
                IsSupersetOf({"11-11-000|LONG LOANS|80.00", "18-10-001|ALPHA MILLS|MALL ROAD|0300|5,100.25",
                              "TOTAL|16,500.75|16,580.75", "DIFFERENCE|80.00 CR"}));
}

TEST_P(BalanceReports, TheSidesOfTheBalanceSheetDifferByTheProfit) {
    clerk.choose("mnuPPBalanceSheet");
    // Assets of 15,149.75 less 10,900.50 leave 4,249.25. The profit and loss account below must
    // reach the same figure from other accounts: 5,600.25 less 1,351.00.
    EXPECT_THAT(withoutGroups(clerk.printed()),
                ElementsAre("10-10-001|OWNER|10,000.00", "14-10-001|PAPER HOUSE|600.50",
                            "17-10-001|BETA|300.00", "18-10-001|ALPHA MILLS|5,100.25",
                            "19-10-001|CASH IN HAND|2,749.50", "19-11-001|BANK|7,300.00",
                            "TOTAL|15,149.75|10,900.50", "DIFFERENCE (EXCESS OF ASSETS)|4,249.25"));
    EXPECT_EQ(clerk.printed().caption, "BALANCE SHEET");

    EXPECT_THAT(withoutGroups(print("mnuProfitAndLoss", {}, period("0101", "3103"))),
                ElementsAre("20-10-002|INVOICE BALANCE|5,600.25", "21-10-001|ENTERTAINMENT|150.50",
                            "21-10-004|OFFICE RENT|1,200.50", "TOTAL|1,351.00|5,600.25",
                            "NET PROFIT|4,249.25"));
    // February holds the rent and no sales, so the last line changes its wording to a loss and
    // shows the figure without a sign.
    EXPECT_EQ(body(print("mnuProfitAndLoss", {}, period("0102", "2802"))).back(), "NET LOSS|1,200.50");
    clerk.photograph("frmProfitAndLoss");
}

TEST_P(BalanceReports, EachStatementReadsTheCodesThatTheChartGivesIt) {
    // Older books can hold accounts on either side of every edge, and what an older version posted to them,
    // which the ledger now refuses where neither statement counts it.
    const QStringList codes{"09-99-998", "10-00-001", "20-01-999", "20-02-001", "20-10-001", "99-99-998"};
    // The rows are inserted directly into the table, because the ledger would refuse some of these
    // codes.
    for (const QString& code : codes) {
        addAccount(code, "EDGE " + code);
        const qint64 number = nextVoucherNumber(db, "JV");
        // Each code gets a debit of 1 and cash the matching credit, so the books still balance. A
        // balance of 1 gives PartyDR 1 and PartyCR 0, and -1 gives the reverse.
        for (const auto& [account, balance] : {std::pair(code, 1), std::pair(cash, -1)}) {
            db.insert("tblPartyBalance", {{"VoucherType", "JV"},
                                          {"VoucherNo", number},
                                          {"VDate", day(1, 3)},
                                          {"PartyCode", account},
                                          {"PartyName", accountWithCode(db, account)->name},
                                          {"PartyDR", std::max(balance, 0)},
                                          {"PartyCR", std::max(-balance, 0)},
                                          {"PartyBalance", balance}});
        }
    }
    // Every row is dated 1 March, which lies inside the period of the profit and loss account
    // below.
    clerk.choose("mnuPPBalanceSheet");
    const QStringList sheet = clerk.printed().lines;
    const QStringList result = print("mnuProfitAndLoss", {}, period("0101", "3103")).lines;
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        // Comparing two truths checks both directions: a code inside the range must be printed and
        // one outside it must not. The expected side comes from the chart itself, so the test
        // follows if the ranges there are moved.
        EXPECT_EQ(!sheet.filter(code).isEmpty(), chart::balanceSheet.contains(code));
        EXPECT_EQ(!result.filter(code).isEmpty(), chart::profitAndLoss.contains(code));
    }
}

TEST_P(BalanceReports, AnAccountIsOneLineUnderItsNameInTheChart) {
    // A services margin row reads the same whatever its account is named, unlike a voucher's.
    clerk.choose("mnuEnterOtherServices");
    // The keystrokes go through the window field by field, with a newline as Enter and \x1b as
    // Escape. A price of 2500 less a cost of 1000 leaves a margin of 1500 for the income account.
    clerk.type("55\nalpha\x1b\n\n02032026\ndie cutting\n2500\n1000\npaper\n\n\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Other services has saved successfully"));
    // Cash is debited and the income account credited with 200, which brings its balance to
    // 1,700.00 from two kinds of entry.
    addVoucher("JV", day(3, 3), cash, fixed_accounts::otherServicesIncome.code, 200);
    // Gathers the account's lines from both reports. Two lines in all means one in each: an
    // account split by the names on its entries would give more.
    const auto lines = [&](const QString& code) {
        QStringList all = print("mnuTrialBalance").lines.filter(code);
        all += print("mnuProfitAndLoss", {}, period("0101", "3103")).lines.filter(code);
        return all;
    };
    EXPECT_THAT(lines("20-10-001"), ElementsAre("20-10-001|OTHER SERVICES INCOME|1,700.00",
                                                "20-10-001|OTHER SERVICES INCOME|1,700.00"));

    clerk.choose("mnuPModifyPartyInfo");
    // Renames the account after it has been posted to. The lines must then carry the new name,
    // though the entries were made under the old one.
    clerk.fill({{"cmbPartyName", "OTHER SERVICES INCOME"}, {"txtPartyName", "SERVICES MARGIN"}});
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has modified successfully"));
    EXPECT_THAT(lines("20-10-001"),
                ElementsAre("20-10-001|SERVICES MARGIN|1,700.00", "20-10-001|SERVICES MARGIN|1,700.00"));
}

TEST_P(BalanceReports, TheSingleDateWindowKeepsItsDateFromOneReportToTheOther) {
    EXPECT_THAT(print("mnuBalanceSheetSingleDate", {}, {{"mskDate", "20012026"}}, "cmdBalanceSheet").lines,
                IsSupersetOf({"TOTAL|15,100.00|10,500.00", "DIFFERENCE (EXCESS OF ASSETS)|4,600.00"}));
    EXPECT_EQ(clerk.text("lblTitle"), "BALANCE SHEET");
    EXPECT_FALSE(clerk.sees("cmdSearch"));
    clerk.photograph("frmSingleDateReport");

    // No date is entered here. The figures are still those of 20 January because the window kept
    // the date of the balance sheet. Cash in hand is left out of a party position, which is why
    // the debits are 1,000.00 lower than above.
    EXPECT_THAT(withoutGroups(print("mnuPartyPositionSingleDate", {}, {}, "cmdSearch")),
                ElementsAre("10-10-001|OWNER|10,000.00", "14-10-001|PAPER HOUSE|500.00",
                            "18-10-001|ALPHA MILLS|0300|7,100.00", "19-11-001|BANK|7,000.00",
                            "TOTAL|14,100.00|10,500.00", "NET POSITION|3,600.00 DR"));
    EXPECT_EQ(clerk.text("lblTitle"), "PARTY POSITION");
    EXPECT_FALSE(clerk.sees("cmdBalanceSheet"));
}

TEST_P(BalanceReports, EachListAndPositionTakesItsOwnAccounts) {
    // Shared by two of the lists below, which print the customer with address, telephone and full
    // balance.
    const QString alphaOwes = "18-10-001|ALPHA MILLS|MALL ROAD|0300|5,100.25";
    // The recovery report shows opening, debits, credits and closing, and leaves out movements
    // that are nil. Alpha goes from 7,100.00 by 1,000.25 and 3,000.00 to 5,100.25, and the totals
    // follow the same sum from 3,600.00 to 1,600.25.
    const struct {
        QString menuItem, option;
        Entries entries;
        QString button;
        QStringList lines;
    } reports[] = {
        {"mnuPartyPosition",
         "optBetweenTwoDates",
         {{"mskDateFrom", "01032026"}, {"mskDateTo", "31032026"}, {"mskCodeFrom", "1710001"}},
         "cmdPrint",
         {"17-10-001|BETA|300.00", "18-10-001|ALPHA MILLS|0300|1,000.25", "TOTAL|1,000.25|300.00",
          "NET POSITION|700.25 DR"}},
        {"mnuPartyPosition",
         "optCustomers",
         {},
         "cmdPrint",
         {"17-10-001|BETA|300.00", alphaOwes, "TOTAL|5,100.25|300.00", "NET BALANCE|4,800.25 DR"}},
        {"mnuPartyPosition",
         "optPurchaser",
         {},
         "cmdPrint",
         {"14-10-001|PAPER HOUSE|600.50", "TOTAL|0.00|600.50", "NET BALANCE|600.50 CR"}},
        {"mnuPPDebitList",
         "optDebitList",
         {{"mskDebitDateFrom", "01032026"}, {"mskDebitDateTo", "31032026"}},
         "cmdDebitList",
         {"18-10-001|ALPHA MILLS|MALL ROAD|0300|1,000.25", "19-11-001|BANK|300.00", "TOTAL|1,300.25"}},
        {"mnuPPDebitList",
         "optAllDebit",
         {},
         "cmdDebitList",
         {alphaOwes, "TOTAL|5,100.25|0.00", "NET BALANCE|5,100.25 DR"}},
        {"mnuPPCreditList",
         "optCreditList",
         {{"mskCreditDateFrom", "01022026"}, {"mskCreditDateTo", "10032026"}},
         "cmdCreditList",
         {"17-10-001|BETA|300.00", "18-10-001|ALPHA MILLS|MALL ROAD|0300|1,999.75", "TOTAL|2,299.75"}},
        {"mnuPPCreditList",
         "optAllCredit",
         {},
         "cmdCreditList",
         {"14-10-001|PAPER HOUSE|600.50", "17-10-001|BETA|300.00", "TOTAL|0.00|900.50",
          "NET BALANCE|900.50 CR"}},
        {"mnuRecoveryReports",
         "",
         period("0102", "0103"),
         "cmdPrint",
         {"10-10-001|OWNER|10,000.00 CR|10,000.00 CR", "14-10-001|PAPER HOUSE|500.00 CR|500.00 CR",
          "17-10-001|BETA|0.00|0.00", "18-10-001|ALPHA MILLS|7,100.00 DR|1,000.25|3,000.00|5,100.25 DR",
          "19-11-001|BANK|7,000.00 DR|7,000.00 DR", "TOTAL|3,600.00 DR|1,000.25|3,000.00|1,600.25 DR"}},
    };
    for (const auto& [menuItem, option, entries, button, lines] : reports) {
        // The whole list is compared, so an account that does not belong in a report fails the
        // test as much as one that is absent.
        EXPECT_EQ(withoutGroups(print(menuItem, option, entries, button)), lines) << option.toStdString();
        // The option is part of the name, since several rows use the same window.
        clerk.photograph(clerk.activeWindow() + option);
    }
}

TEST_P(BalanceReports, TheListsShowOnlyTheirOwnPanelAndLeaveTheCaption) {
    // Opened first so that its panel and caption are in place when the debit list is chosen in the
    // same window.
    clerk.choose("mnuProfitAndLoss");
    clerk.choose("mnuPPDebitList");
    EXPECT_TRUE(clerk.sees("frOuterDebitList"));
    EXPECT_FALSE(clerk.sees("frOuterProfitAndLoss") || clerk.sees("frOuterCreditList"));
    EXPECT_EQ(clerk.widget("frmProfitAndLoss").windowTitle(), "PROFIT & LOSS");
    EXPECT_EQ(clerk.focused(), "optDebitList");
    clerk.click("cmdDebitCancel");
    // Cancelling closes the window, and no other is left active.
    EXPECT_EQ(clerk.activeWindow(), "");
}

TEST_P(BalanceReports, TheMonthsAreRoundedOnceAndTheirTotalsAddUp) {
    // December's two amounts make 3,000,000,000.8, which rounds to 3,000,000,001. Rounded one by
    // one they would give 3,000,000,000.
    addVoucher("JV", day(31, 12), rent, bank, Amount::fromDouble(0.4));
    addVoucher("JV", day(1, 12), rent, bank, Amount::fromDouble(3'000'000'000.4));
    // One day before and one day after the year. Either 9 would show if the report took a month
    // without its year.
    addVoucher("JV", QDate(2025, 12, 31), rent, bank, 9);
    addVoucher("JV", QDate(2027, 1, 1), rent, bank, 9);

    clerk.choose("mnuMonthlyProfitAndLossReport");
    clerk.fill("mskYear", "2026");
    failEachStatementOf([&] { clerk.click("cmdMonthlyProfitAndLossReport"); });
    EXPECT_EQ(clerk.text("lblReport"), "PROFIT COMP");
    // The total is the sum of the months as printed: 4,600 - 1,200 + 850 - 3,000,000,001 =
    // -2,999,995,751. Adding first and rounding afterwards could leave a line that does not add up
    // on paper.
    EXPECT_EQ(body(clerk.printed()).back(),
              "NET PROFIT / LOSS|4,600|-1,200|850|0|0|0|0|0|0|0|0|-3,000,000,001|-2,999,995,751");

    // No year is entered this time, and the figures must still be those of 2026.
    EXPECT_THAT(withoutGroups(print("mnuMonthlyExpenseReport", {}, {}, "cmdMonthlyExpenseReport")),
                ElementsAre("21-10-001|ENTERTAINMENT|150|150",
                            "21-10-004|OFFICE RENT|1,200|3,000,000,001|3,000,001,201",
                            "TOTAL|0|1,200|150|0|0|0|0|0|0|0|0|3,000,000,001|3,000,001,351"));
    EXPECT_FALSE(clerk.sees("cmdMonthlyProfitAndLossReport"));
    clerk.photograph("frmComparisonReports");
}

TEST_P(BalanceReports, TheComparisonsHaveRoomForTheLargestMonths) {
    const Amount largest = *Amount::parse("99999999999");
    addAccount("21-10-009", "PRESS HIRE");
    // The same amount in each month fills all twelve columns, and the total becomes 12 x
    // 99,999,999,999 = 1,199,999,999,988.
    for (int month = 1; month <= 12; ++month)
        addVoucher("JV", day(1, month), "21-10-009", bank, largest);
    const QString months = QString("|99,999,999,999").repeated(12);
    // Besides, the printed check fails a report whose figure has no room or is broken.
    clerk.choose("mnuMonthlyProfitAndLossReport");
    clerk.fill("mskYear", "2026");
    clerk.click("cmdMonthlyProfitAndLossReport");
    // An expense lowers the profit, so here each month has a minus, one character wider than in
    // the expense report below. replace() works on a copy because the plain months are needed
    // again.
    EXPECT_EQ(clerk.printed().lineWith("PRESS HIRE"),
              "21-10-009|PRESS HIRE" + QString(months).replace("|", "|-") + "|-1,199,999,999,988");
    EXPECT_EQ(print("mnuMonthlyExpenseReport", {}, {}, "cmdMonthlyExpenseReport").lineWith("PRESS HIRE"),
              "21-10-009|PRESS HIRE" + months + "|1,199,999,999,988");
}

TEST_P(BalanceReports, TheChartsAndTheCashBalancesRunStraightFromTheMenu) {
    clerk.choose("mnuCashAndBankUptoDate");
    EXPECT_EQ(clerk.printed().caption, "REPORT");
    EXPECT_THAT(body(clerk.printed()), ElementsAre("19-10-000   CASH", "19-10-001|CASH IN HAND|2,749.50 DR",
                                                   "TOTAL CASH|2,749.50 DR", "19-11-000   CASH IN BANKS",
                                                   "19-11-001|BANK|7,300.00 DR",
                                                   "TOTAL CASH IN BANKS|7,300.00 DR", "TOTAL|10,049.50 DR"));

    clerk.choose("mnuChartOfAccountByAccount");
    EXPECT_EQ(clerk.printed().caption, "CHART OF ACCOUNT BY CODE");
    // The chart by code puts a group account above its members as a heading. The chart by name
    // below sorts it among the others as an ordinary line, so ADMIN EXPENSES comes first.
    EXPECT_THAT(body(clerk.printed()).first(3),
                ElementsAre("10-10-000   CAPITAL", "10-10-001|OWNER", "11-10-000   LOANS"));
    EXPECT_THAT(clerk.printed().lines, Contains("21-10-004|OFFICE RENT"));

    clerk.choose("mnuChartOfAccountByName");
    EXPECT_EQ(clerk.printed().caption, "CHART OF ACCOUNT BY NAME");
    EXPECT_THAT(
        body(clerk.printed()).first(3),
        ElementsAre("21-10-000|ADMIN EXPENSES", "18-10-001|ALPHA MILLS|MALL ROAD|0300", "19-11-001|BANK"));
}

} // namespace
} // namespace qorb::test
