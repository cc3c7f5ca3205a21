/*
 * Checks that every account report has room for the widest figures and names that the books can
 * hold. The constructor posts the largest amount to several accounts in each month, so that
 * balances grow to thirteen digits on both sides. The test then prints 25 combinations of menu
 * item, option and dates, looks for a figure of that width in each, and counts the layouts to make
 * sure that all of them were reached. The rows share windows, and some use what an earlier row
 * entered.
 */
#include "reports/trading_year.h"

#include <QRegularExpression>

namespace qorb::test {
namespace {

/// Books of the largest figures that the windows take: openings and voucher lines of eleven digits, the
/// largest that their boxes hold, on accounts with the longest names, every month of the year. Balances
/// brought forward, totals and balances then run to thirteen digits, and some of them are credits.
class LargestBooks : public TradingYear {
protected:
    // The codes used here are members with initial values, which are set before this body runs.
    LargestBooks() {
        const Amount largest = *Amount::parse("99999999999");
        TestWriter::transaction(db, [&] {
            // The opening signs differ on purpose: the customer starts with a debit, the other two
            // with credits, so that large balances appear on either side.
            addAccount(customer, "INTERNATIONAL PHARMACEUTICAL LABORATORIES PAKISTAN", largest);
            addAccount(advancing, "UNITED CARTONS AND PACKAGING INDUSTRIES OF KARACHI", -largest);
            addAccount(supplier, "CRESCENT BOARD AND PAPER MERCHANTS OF FAISALABAD 1", -largest);
            addAccount(repairs, "REPAIRS AND MAINTENANCE OF THE FOUR COLOUR PRESSES");
            addAccount(freight, "FREIGHT AND CARRIAGE OF BOARD FROM THE PAPER MILLS");
            setOpening(fixed_accounts::cashInHand, {QDate(2000, 1, 1), largest});
            // Long contact details are given to the three parties, so that the text columns are
            // full in the same lines as the widest figures.
            db.update(
                "tblPartyInfo",
                {{"PartyAddress", "PLOT 114 SECTOR 7 QUAID-E-AZAM INDUSTRIAL ESTATE KOT LAKHPAT LAHORE"},
                 {"PartyPhone", "042-35551234 0300-4455667"},
                 {"CareOf", "MUHAMMAD ASLAM KHAN NIAZI"}},
                "PartyCode IN (?, ?, ?)", {customer, advancing, supplier});
            const QString narration = "PRINTED CARTONS 300 GSM FOUR COLOURS WITH MATT LAMINATION";
            // The most digits that the amount box leaves for cents: a sum of thirteen digits with them.
            addVoucher("JV", day(31, 12), customer, sales, *Amount::parse("99999999.37"), "ROUNDING");
            for (int month = 1; month <= 12; ++month) {
                addVoucher("JV", day(5, month), customer, sales, largest, narration);
                // The advancing party is credited twice a month, here and in the next line. With
                // its opening that makes 25 x 99,999,999,999 = 2,499,999,999,975 in credit.
                addVoucher("CR", day(5, month), cash, advancing, largest, "ADVANCE AGAINST ORDERS");
                addVoucher("BR", day(6, month), bank, advancing, largest, "ADVANCE AGAINST ORDERS");
                addVoucher("CR", day(6, month), cash, sales, largest, "CASH SALE OF WASTE BOARD");
                // Cash takes in two of these amounts each month and pays out one, so its balance
                // still grows by one a month.
                addVoucher("CP", day(7, month), repairs, cash, largest, "OVERHAUL OF THE PRESSES");
                addVoucher("JV", day(8, month), freight, supplier, largest, "FREIGHT OF THE MONTH");
            }
        });
    }

    const QString customer = "18-10-101";
    const QString advancing = "17-10-101";
    const QString supplier = "14-10-101";
    const QString repairs = "21-10-101";
    const QString freight = "21-10-102";
};
ON_BOTH_ENGINES(LargestBooks);

TEST_P(LargestBooks, EveryAccountReportHasRoomForItsLargestFigures) {
    const Entries year = period("0101", "3112");
    // A period of December alone brings eleven months and the opening forward, so the opening line
    // has thirteen digits too: 1,199,999,999,988 for the customer.
    const Entries december = period("0112", "3112");
    const Entries yearEnd{{"mskDate", "31122026"}};
    const Entries ledgerOfTheCustomer{{"cmbPartyName", "INTERNATIONAL PHARMACEUTICAL LABORATORIES PAKISTAN"}};
    // Takes the first list by value and returns it extended, so the shared lists stay as they are
    // for the other rows.
    const auto with = [](Entries entries, const Entries& more) {
        entries.insert(entries.end(), more.begin(), more.end());
        return entries;
    };
    // Besides what each line names, the printed check fails any figure without room or broken in two.
    const struct {
        QString menuItem, option;
        Entries entries;
        QString button = "cmdPrint";
    } reports[] = {
        {"mnuPPLedgerOfAccount", "optAgingPeriod", {{"cmbPartyName", ""}, year.back()}},
        {"mnuPPLedgerOfAccount", "optLedger", with(ledgerOfTheCustomer, year)},
        {"mnuPPLedgerOfAccount", "optLedger", december},
        {"mnuPPLedgerOfAccount", "optLedgerWithSaleTax", year},
        {"mnuPPLedgerOfAccount", "optLedgerWithSaleTax", december},
        {"mnuPPLedgerOfAccount", "optAging", {}},
        {"mnuCashBookBetweenTwoDates", "", year},
        {"mnuCashBookBetweenTwoDates", "", december},
        {"mnuTrialBalance", "optBetweenTwoDates", year},
        {"mnuTrialBalance", "optWithoutClosing", {}},
        {"mnuTrialBalance", "optWithoutContact", {}},
        {"mnuPPBalanceSheet", "", {}, ""},
        {"mnuBalanceSheetSingleDate", "", yearEnd, "cmdBalanceSheet"},
        {"mnuPartyPositionSingleDate", "", yearEnd, "cmdSearch"},
        {"mnuPartyPosition", "optBetweenTwoDates", year},
        {"mnuPartyPosition", "optCustomers", {}},
        {"mnuProfitAndLoss", "", year},
        {"mnuPPDebitList", "optDebitList", {{"mskDebitDateFrom", "01012026"}}, "cmdDebitList"},
        {"mnuPPDebitList", "optAllDebit", {}, "cmdDebitList"},
        {"mnuPPCreditList", "optCreditList", {{"mskCreditDateFrom", "01012026"}}, "cmdCreditList"},
        {"mnuRecoveryReports", "", year},
        {"mnuRecoveryReports", "", december},
        {"mnuCashAndBankUptoDate", "", {}, ""},
        {"mnuMonthlyExpenseReport", "", {{"mskYear", "2026"}}, "cmdMonthlyExpenseReport"},
        {"mnuMonthlyProfitAndLossReport", "", {{"mskYear", "2026"}}, "cmdMonthlyProfitAndLossReport"},
    };
    // Matches a whole cell of one digit and four groups of three, with optional minus, cents and
    // DR or CR, such as "|1,300,099,999,986.37|". The bars or line ends around it keep parts of
    // longer text from matching.
    static const QRegularExpression thirteenDigits(
        R"((^|\|)-?\d,\d{3},\d{3},\d{3},\d{3}(\.\d\d)?( [DC]R)?(\||$))");
    QStringList layouts;
    for (const auto& [menuItem, option, entries, button] : reports) {
        // Choosing the menu item has already printed such a report, and there is no button to
        // click.
        if (button.isEmpty())
            clerk.choose(menuItem);
        else
            print(menuItem, option, entries, button);
        const Printed printed = clerk.printed();
        // The name is kept for every row, repeated ones included, and sorted out after the loop.
        layouts << printed.layout;
        // The books reach the figures that the layout must hold.
        EXPECT_FALSE(printed.lines.filter(thirteenDigits).isEmpty())
            << printed.layout.toStdString() << ' ' << option.toStdString();
    }
    layouts.removeDuplicates();
    // Rows that differ only in their dates share a layout, so 25 rows give 19 names. When a report
    // gains or loses a layout, both the rows and this number need to change.
    EXPECT_EQ(layouts.size(), 19) << layouts.join(' ').toStdString();

    // Neither chart prints an amount, but both print the longest particulars.
    for (const char* menuItem : {"mnuChartOfAccountByAccount", "mnuChartOfAccountByName"}) {
        clerk.choose(menuItem);
        // No width of figures can be tested here, so finding the longest name is enough to show
        // that the line was printed.
        EXPECT_NE(clerk.printed().lineWith("INTERNATIONAL PHARMACEUTICAL"), "") << menuItem;
    }
}

} // namespace
} // namespace qorb::test
