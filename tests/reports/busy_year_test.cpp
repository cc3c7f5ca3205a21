/*
 * Fills the books with some 240 random vouchers on 120 new accounts and checks that long reports
 * still end with the right figures. Each voucher is posted through the ledger and added to a map
 * of balances kept by the test, which then serves as the expected result. The random numbers have
 * a fixed seed, so the books are the same in every run. Reports are searched for one figure each,
 * not compared line by line.
 */
#include "reports/trading_year.h"

#include <QRandomGenerator>

namespace qorb::test {
namespace {

/// Enough accounts and vouchers, with long names and large amounts, to fill several pages of each report.
class BusyYear : public TradingYear {
protected:
    BusyYear() {
        clerk.session.setCompanyHeader({"KORVELS PRINTERS AND PACKAGES",
                                        "12 Press Street, Industrial Estate, Lahore", "042-35551234",
                                        "accounts@korvels.example", "03-04-4819-001-55", "1234567-8"});
        // One transaction takes in all forty trades, so the books are written together and not
        // voucher by voucher.
        TestWriter::transaction(db, [&] {
            // Starts at 2 because the accounts of the trading year already use 001 in the groups
            // for customers and suppliers.
            for (int number = 2; number < 42; ++number)
                addTrade(number);
        });
    }

    void addTrade(int number) {
        // Adding 1000 and cutting the first digit pads the number to three: 7 gives 1007, then
        // "007", and so "18-10-007".
        const auto code = [&](const QString& group) { return group + QString::number(1000 + number).mid(1); };
        const QStringList names{"CRESCENT TEXTILES", "INTERNATIONAL PHARMACEUTICAL LABORATORIES LTD",
                                "NOOR FOODS"};
        const QString customer = code("18-10-");
        const QString supplier = code("14-10-");
        const QString expense = code("21-11-");
        // There are three names for forty customers, so the number at the end is what keeps them
        // apart.
        addAccount(customer, QString("%1 %2").arg(names[number % 3]).arg(number));
        addAccount(supplier, QString("BOARD AND PAPER MERCHANTS %1").arg(number));
        addAccount(expense, QString("MACHINE %1 REPAIRS").arg(number));
        db.update("tblPartyInfo",
                  {{"PartyAddress", "PLOT 114 SECTOR 7 QUAID-E-AZAM INDUSTRIAL ESTATE LAHORE"},
                   {"PartyPhone", "0300-4455667"},
                   {"PartyFax", "042-35551235"},
                   {"PartyEmail", "purchasing@customer.example"},
                   {"PartySaleTaxNo", "03-04-4819-001-55"},
                   {"CareOf", "MUHAMMAD ASLAM"}},
                  "PartyCode = ?", {customer});

        const QString narration = "PRINTED CARTONS 300 GSM FOUR COLOURS WITH MATT LAMINATION";
        // One customer buys for hundreds of millions, to put a much wider figure among ordinary
        // ones in the same column.
        addEntry("JV", customer, sales, number == 7 ? 900'000'000 : 4'000'000, narration);
        // Every fourth voucher has the long text, so that long and short particulars are mixed in
        // alpha's ledger.
        addEntry("JV", alpha, sales, 900'000, number % 4 == 0 ? narration : "LABELS");
        addEntry("CR", cash, alpha, 300'000, "RECEIVED ON ACCOUNT");
        addEntry("CR", cash, customer, 500'000, "RECEIVED ON ACCOUNT");
        addEntry("JV", expense, supplier, 700'000, "SPARE PARTS");
        addEntry("CP", expense, cash, 90'000, "LABOUR");
    }

    void addEntry(const QString& type, const QString& debited, const QString& credited, int most,
                  const QString& text) {
        // The upper bound is excluded: a most of 300'000 gives 150,000.25 to 299,999.25. The
        // quarter keeps cents in the totals. The amount is drawn before the day, and another order
        // or an extra draw would change every later voucher.
        const Amount amount = Amount::fromWhole(random.bounded(most / 2, most)) + Amount::fromDouble(0.25);
        // bounded(365) gives 0 to 364, so the date stays within the year from 1 January to 31
        // December.
        addVoucher(type, day(1, 1).addDays(random.bounded(365)), debited, credited, amount, text);
        // A debit is positive and a credit negative, so the whole map always sums to zero.
        model[debited] += amount;
        model[credited] -= amount;
    }

    /// Of the accounts whose codes begin so, as a report prints it.
    QString balanceOf(std::initializer_list<const char*> beginnings) const {
        Amount sum;
        for (const auto& [code, balance] : model) {
            // An account is added once, even if its code fits two of the beginnings.
            if (std::ranges::any_of(beginnings,
                                    [&](const char* beginning) { return code.startsWith(beginning); }))
                sum += balance;
        }
        // Reports show the side by column or by DR and CR, so the sign is dropped here and is not
        // checked.
        return sum.abs().toGroupedString();
    }

    QRandomGenerator random{5};
    // The closing balances of the trading year before the extra trades, which must be changed
    // along with it. They sum to zero, with 16,500.75 on each side.
    std::map<QString, Amount> model{{"10-10-001", -10'000},
                                    {paper, Amount::fromDouble(-600.5)},
                                    {beta, -300},
                                    {alpha, Amount::fromDouble(5'100.25)},
                                    {cash, Amount::fromDouble(2'749.5)},
                                    {bank, 7'300},
                                    {sales, Amount::fromDouble(-5'600.25)},
                                    {entertainment, Amount::fromDouble(150.5)},
                                    {rent, Amount::fromDouble(1'200.5)}};
};
ON_BOTH_ENGINES(BusyYear);

TEST_P(BusyYear, ReportsOfSeveralPagesEndWithTheFiguresOfTheBooks) {
    const Entries year = period("0101", "3112");
    const Entries yearEnd{{"mskDate", "31122026"}};
    // Sales and expenses are the accounts beginning with 2, so their net balance is the profit.
    // The balance sheet must show the same figure as its difference.
    const QString profit = balanceOf({"2"});
    // The rows run in order and the later ledger rows name no party: they expect the balance of
    // alpha, chosen in the second row.
    const struct {
        QString menuItem, option;
        Entries entries;
        QString figure;
        QString button = "cmdPrint";
    } reports[] = {
        {"mnuPPLedgerOfAccount", "optAgingPeriod", {year.back()}, balanceOf({"18"})},
        {"mnuPPLedgerOfAccount",
         "optLedger",
         {{"cmbPartyName", "ALPHA MILLS"}, year.front()},
         balanceOf({"18-10-001"})},
        {"mnuPPLedgerOfAccount", "optLedgerWithSaleTax", {}, balanceOf({"18-10-001"})},
        {"mnuPPLedgerOfAccount", "optAging", {}, balanceOf({"18-10-001"})},
        {"mnuCashBookBetweenTwoDates", "", year, balanceOf({"19-10-001"})},
        {"mnuTrialBalance", "optBetweenTwoDates", year, balanceOf({"21-11"})},
        {"mnuTrialBalance", "optWithoutClosing", {}, balanceOf({"14"})},
        {"mnuTrialBalance", "optWithoutContact", {}, balanceOf({"14"})},
        {"mnuProfitAndLoss", "", year, profit},
        {"mnuBalanceSheetSingleDate", "", yearEnd, profit, "cmdBalanceSheet"},
        {"mnuPartyPositionSingleDate", "", yearEnd, balanceOf({"18"}), "cmdSearch"},
        {"mnuRecoveryReports", "", year, balanceOf({"18"})},
    };
    for (const auto& [menuItem, option, entries, figure, button] : reports) {
        const Printed printed = print(menuItem, option, entries, button);
        // The bar ties the figure to the start of a cell, so the tail of a longer number does not
        // pass for it. The end is left open because DR or CR may follow.
        EXPECT_NE(printed.lineWith('|' + figure), "") << printed.layout.toStdString();
    }
}

} // namespace
} // namespace qorb::test
