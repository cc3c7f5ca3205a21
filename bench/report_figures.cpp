/*
 * Builds the figures for reports, timed from the click or menu choice that asks for one until it
 * is painted. Three builders describe their reports, many as a Way that turns into a Figure, and
 * untilPainted() wraps the timed step. It watches paint events, runs the event loop meanwhile and
 * throws Failure for a missing, unpainted or empty report, which measure() turns into an error.
 */
#include "figure.h"
#include "platform/report/page_view.h"

#include <QApplication>
#include <QDeadlineTimer>

namespace qorb::bench {
namespace {

/// Notes which widgets are painted for as long as it lives.
class PaintWatch final : public QObject {
public:
    // On the application object the filter also sees the events of widgets yet to be created.
    // QObject's destructor takes it off again.
    PaintWatch() { qApp->installEventFilter(this); }
    bool hasSeen(const QWidget* widget) const { return m_painted.contains(widget); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

    QSet<const QObject*> m_painted;
};

report::PageView& pagesOf(const frmViewReport& viewer) {
    return dynamic_cast<report::PageView&>(*viewer.findChild<QWidget*>("crViewer"));
}

/// Does the step, and returns when every viewer has painted its page.
Step untilPainted(const Step& step, std::size_t copies = 1) {
    return [=](Year& year) {
        // Has to exist before the step, which may already paint while it runs. A paint during
        // prepare does not count.
        const PaintWatch watch;
        step(year);
        // The count is exact, so no viewer may be left over from an earlier repetition;
        // clearDesk() sees to that.
        if (year.clerk.viewers().size() != copies)
            throw Failure("The report was not shown");
        const QDeadlineTimer patience(5000);
        for (const frmViewReport* viewer : year.clerk.viewers()) {
            // A scroll area paints on its viewport, so that is the widget to wait for.
            while (!watch.hasSeen(pagesOf(*viewer).viewport())) {
                if (patience.hasExpired())
                    throw Failure("The report was not painted");
                // Pending paint events are delivered by the event loop, which nothing else runs
                // here.
                QCoreApplication::processEvents();
            }
            // An empty report would be quick and prove nothing.
            if (viewer->document().texts(0).contains(QStringList{"No entries"}))
                throw Failure("The report is empty");
        }
    };
}

// The last argument is the beginning of both names: mskDebit gives mskDebitDateFrom and
// mskDebitDateTo.
Entries days(QDate from, QDate to, const QString& boxes = "msk") {
    return {{boxes + "DateFrom", keysOf(from)}, {boxes + "DateTo", keysOf(to)}};
}

// Code below takes this apart by position: [0] is the first day and [1], or back(), the last.
const Entries wholeYear = days(Year::firstDay, Year::lastDay);
const Entries lastMonth = days(Year::lastDay.addDays(-30), Year::lastDay);

/// The way to a report. One without a button comes straight from the menu.
struct Way {
    QString menuItem;
    // Clicked before the boxes are filled; empty for none.
    QString option;
    Entries entries;
    QString button = "cmdPrint";

    Figure figure(const QString& name, Mark mark) const {
        // Without a button the menu choice itself is timed, and option and entries go unused.
        if (button.isEmpty())
            return {name, mark, untilPainted(chooses(menuItem))};
        // inTurn({}) stands for doing nothing; an empty Step would throw when called.
        const Step picks = option.isEmpty() ? inTurn({}) : clicks(option);
        return {name, mark, untilPainted(clicks(button)), inTurn({chooses(menuItem), picks, fills(entries)})};
    }
};

Figures balanceReports() {
    const Entries yearEnd{{"mskDate", keysOf(Year::lastDay)}};
    const Entries yearNumber{{"mskYear", QString::number(Year::lastDay.year())}};
    const std::pair<const char*, Way> ways[] = {
        {"trial balance of a period", {"mnuTrialBalance", "optBetweenTwoDates", wholeYear}},
        {"trial balance", {"mnuTrialBalance", "optWithoutClosing"}},
        {"trial balance without contact", {"mnuTrialBalance", "optWithoutContact"}},
        {"balance sheet", {.menuItem = "mnuPPBalanceSheet", .button = ""}},
        {"balance sheet of a day", {"mnuBalanceSheetSingleDate", "", yearEnd, "cmdBalanceSheet"}},
        {"profit and loss", {"mnuProfitAndLoss", "", wholeYear}},
        {"cash and banks", {.menuItem = "mnuCashAndBankUptoDate", .button = ""}},
        {"debit list",
         {"mnuPPDebitList", "", days(Year::firstDay, Year::lastDay, "mskDebit"), "cmdDebitList"}},
        {"all receivable", {"mnuPPDebitList", "optAllDebit", {}, "cmdDebitList"}},
        {"credit list",
         {"mnuPPCreditList", "", days(Year::firstDay, Year::lastDay, "mskCredit"), "cmdCreditList"}},
        {"all payable", {"mnuPPCreditList", "optAllCredit", {}, "cmdCreditList"}},
        {"party position", {"mnuPartyPosition", "optBetweenTwoDates", wholeYear}},
        {"customers", {"mnuPartyPosition", "optCustomers"}},
        {"purchasers", {"mnuPartyPosition", "optPurchaser"}},
        {"party position of a day", {"mnuPartyPositionSingleDate", "", yearEnd, "cmdSearch"}},
        {"recovery", {"mnuRecoveryReports", "", wholeYear}},
        {"ageing by periods", {"mnuAgingReport", "optAgingPeriod", {wholeYear.back()}}},
        {"monthly expenses", {"mnuMonthlyExpenseReport", "", yearNumber, "cmdMonthlyExpenseReport"}},
        {"monthly profit and loss",
         {"mnuMonthlyProfitAndLossReport", "", yearNumber, "cmdMonthlyProfitAndLossReport"}},
    };
    Figures figures;
    // The shared group name makes one row of these, showing the slowest. With a bare sum of 30 ms,
    // the mark of 10 sums means 300 ms.
    for (const auto& [name, way] : ways)
        figures.push_back(way.figure(QString("Balance report/") + name, {.sums = 10, .megabytes = 200}));
    return figures;
}

Figures ledgers() {
    const auto ledgerOf = [](const Account& account, const QString& option) {
        return Way{
            "mnuPPLedgerOfAccount", option, {{"cmbPartyName", account.name}, wholeYear[0], wholeYear[1]}};
    };
    // Kinds 4 to 7 of the 20 in writeDocument() post to cash, with one of their two rows: 4 rows
    // in 40, or 100,000 of 1,000,000.
    const Figure ofCash =
        ledgerOf(fixed_accounts::cashInHand, "optLedger")
            .figure("Ledger of a tenth of all rows", {.milliseconds = 1000, .megabytes = 300});
    const Step turnsToEnd = [](Year& year) {
        report::PageView& pages = pagesOf(*year.clerk.viewers().back());
        pages.goToPage(pages.document()->pageCount() - 1);
    };
    // The 200 rows hold at 1,000,000 ledger rows. Turning the page needs the cash ledger open, so
    // its prepare and timed steps both run beforehand, off the clock.
    return {
        ledgerOf(Year::modestAccount, "optLedger").figure("Ledger of 200 rows/plain", unfelt),
        ledgerOf(Year::modestAccount, "optLedgerWithSaleTax")
            .figure("Ledger of 200 rows/with sale tax", unfelt),
        ofCash,
        {"Turn to its last page", unfelt, untilPainted(turnsToEnd), inTurn({ofCash.prepare, ofCash.timed})},
        Way{"mnuCashBookBetweenTwoDates", "", lastMonth}.figure("Cash book of a month", {}),
    };
}

Figures documentReports() {
    const Mark second{.milliseconds = 1000};
    const auto status = [](const QString& option, const Entries& period) {
        return Way{"mnuViewDeliveryInvoiceStatusReport", option, period, "cmdSearch"};
    };
    const Step picksCustomer = [](Year& year) {
        year.clerk.fill("cmbPartyName", year.db().value("SELECT PartyName FROM tblPurchaseOrder").text());
    };
    // Invoice 20 exists even at 1,000 ledger rows, which give 25 invoices. Its four lines share
    // customer and date, so any of them serves.
    const Step picksInvoice = [](Year& year) {
        const Row line = *year.db().firstRow("SELECT * FROM tblInvoice WHERE InvoiceNo = 20");
        year.clerk.fill({{"cmbPartyName", line["PartyName"].text()},
                         {"txtInvoiceNo", line["InvoiceNo"].text()},
                         {"mskDate", keysOf(line["InvoiceDate"].date())}});
    };
    return {
        {"Status report of a month or a party/orders", second, untilPainted(clicks("cmdSearch")),
         inTurn({chooses("mnuViewPurchaseOrderStatusReport"), picksCustomer, fills(wholeYear)})},
        status("optDcInvoiceStatus", lastMonth)
            .figure("Status report of a month or a party/invoices", second),
        status("optDc", lastMonth).figure("Status report of a month or a party/challans", second),
        status("optDcInvoiceStatus", wholeYear).figure("Status report of the whole year/invoices", second),
        status("optDc", wholeYear).figure("Status report of the whole year/challans", second),
        {"Three copies of an invoice",
         {.milliseconds = 300},
         untilPainted(clicks("cmdView"), 3),
         inTurn({chooses("mnuViewPrintInvoice"), clicks("optSaleTaxInvoice"), picksInvoice})},
    };
}

} // namespace

Figures reportFigures() {
    Figures figures;
    for (const Figures& some : {balanceReports(), ledgers(), documentReports()})
        figures.insert(figures.end(), some.begin(), some.end());
    return figures;
}

} // namespace qorb::bench
