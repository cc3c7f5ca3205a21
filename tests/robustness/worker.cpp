/*
 * Plays one clerk in a process of its own: for each index of its shift it derives a document from
 * seed, worker and index, types it into the matching window and saves it. Shift carries the job
 * over the process boundary as command-line arguments, and work turns an exception into an exit
 * status. Progress goes to standard output, and at each "ready" the process waits for a line on
 * standard input, so its parent has to keep answering. During a save, a hook on the database
 * connection delays, freezes or kills the process.
 */
#include "robustness/worker.h"

#include "robustness/documents.h"
#include "support/workstation.h"

#include <csignal>
#include <ctime>
#include <iostream>
#include <random>
#include <thread>

namespace qorb::test {
namespace {

using namespace std::chrono_literals;

// Flushes each line at once. Output to a pipe is buffered, so the parent would otherwise wait for
// a line still held here, and a kill would lose it.
void tell(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

void awaitTheOthers() {
    tell("ready");
    if (std::string line; !std::getline(std::cin, line))
        throw Failure("The test has gone");
}

/// The kernel's timer hits the process wherever it is, inside a statement or between two, and as punctually
/// on a busy machine as on an idle one.
void killThisProcessAfter(std::chrono::microseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // One shot, since the interval stays zero. The added microsecond matters for a delay of 0,
    // because a zero value disarms a timer instead of firing it. Delays must stay below a second,
    // the limit of tv_nsec.
    const itimerspec once{.it_value = {.tv_nsec = std::chrono::nanoseconds(delay + 1us).count()}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0)
        throw Failure("The timer could not be set");
}

class Worker {
public:
    // Worker numbers below 1000 keep the random seeds apart: seed 1 with worker 7 gives 1007, and
    // seed 2 starts at 2000.
    explicit Worker(const Shift& shift)
        : m_shift(shift), m_random(shift.seed * 1000 + shift.worker),
          m_clerk(scratchSettings(shift.engine, shift.folder), *scratchServer(shift.engine, shift.folder),
                  shift.database) {}

    void work() {
        for (m_index = 0; m_index < m_shift.documents; ++m_index) {
            enter(documentAt(m_index));
            if (!m_shift.doomed)
                printLedger();
        }
    }

private:
    Document documentAt(int index) const { return {m_shift.seed, m_shift.worker, index}; }
    int randomBelow(int limit) { return int(m_random() % limit); }
    static QString keys(QDate date) { return date.toString("ddMMyyyy"); }

    void enter(const Document& document) {
        // In the order of Document::Kind.
        constexpr std::array ways{&Worker::enterVoucher, &Worker::enterInvoice, &Worker::enterPurchase,
                                  &Worker::enterServices, &Worker::enterOrder};
        (this->*ways.at(int(document.kind)))(document);
    }

    void enterVoucher(const Document& document) {
        m_clerk.choose("mnuPJournalVoucher");
        m_clerk.fill("mskDate", keys(document.date));
        const auto [first, second] = document.amounts;
        // The bank takes the negated sum, so the voucher balances: 30 and 12 put -42 on it, typed
        // below as 42 on the CR side.
        const std::pair<Account, int> lines[] = {
            {document.customer, first}, {supplier, second}, {bank, -first - second}};
        for (const auto& [account, amount] : lines) {
            m_clerk.fill({{"cmbPartyName", account.name},
                          {"txtDesc", document.mark},
                          {"txtAmount", QString::number(std::abs(amount))},
                          {"cmbDBCR", amount > 0 ? "DR" : "CR"}});
            m_clerk.click("cmdNew");
            expect(m_messages.take(), {"i: Party has Debited/Credited successfully"});
        }
        save("cmdModifyVoucher", "JV", "txtVoucherNo", "i: Voucher has saved successfully");
    }

    void enterInvoice(const Document& document) {
        m_clerk.choose("mnuEnterInvoice");
        m_clerk.fill({{"mskDate", keys(document.date)},
                      {"txtTermOfSale", document.mark},
                      {"cmbPartyName", document.customer.name}});
        for (const int amount : document.amounts) {
            m_clerk.fill(
                {{"cmbDescSrNo", document.mark}, {"txtQuantity", "1"}, {"txtRate", QString::number(amount)}});
            m_clerk.click("cmdNew");
            expect(m_messages.take(), {"i: Invoice Item has saved successfully"});
        }
        save("cmdModifyInvoice", "SV", "txtInvoiceNo", "i: Invoice has saved successfully");
    }

    // Each amount is a save of its own under the same index, unlike the voucher and the invoice,
    // which stage their lines first. A worker that dies in the second save can leave the first
    // line alone in the books.
    void enterPurchase(const Document& document) {
        m_clerk.choose("mnuSEnterStock");
        m_clerk.click("cmdNewVoucher");
        m_clerk.fill({{"txtBillNo", document.mark},
                      {"mskDate", keys(document.date)},
                      {"mskPartyCode", supplier.code},
                      {"mskPurchaseCode", purchases.code}});
        for (const int amount : document.amounts) {
            m_clerk.fill({{"txtItemDesc", document.mark},
                          {"txtQuantity", "1"},
                          {"txtUnitRate", QString::number(amount)}});
            save("cmdSave", "PS", "txtVoucherNo", "i: Purchase stock has been saved successfully.");
        }
    }

    void enterServices(const Document& document) {
        m_clerk.choose("mnuEnterOtherServices");
        m_clerk.fill({{"mskPartyCode", document.customer.code},
                      {"mskDate", keys(document.date)},
                      {"txtDescription", document.mark},
                      {"txtReceivedAmount", QString::number(document.amounts[0])},
                      {"txtPaidAmount", QString::number(document.amounts[1])},
                      {"mskSupplierCode", supplier.code}});
        save("cmdOkay", "OS", "txtVoucherNo", "i: Other services has saved successfully");
    }

    void enterOrder(const Document& document) {
        m_clerk.choose("mnuEnterPurchaseOrder");
        m_clerk.click("cmdNew");
        m_clerk.fill({{"mskDate", keys(document.date)}, {"cmbPartyName", document.customer.name}});
        for (const int amount : document.amounts) {
            m_clerk.fill({{"cmbDesc", document.mark},
                          {"txtQuantity", "1"},
                          {"txtUnitPrice", QString::number(amount)}});
            save("cmdSave", "PO", "txtPONo", "i: Item entry has saved successfully");
        }
    }

    // Tells "saving" before the click and "saved" only after the confirmation, so a parent that
    // hears the first without the second knows that the outcome is open.
    void save(const QString& button, const QString& series, const QString& numberBox,
              const QString& confirmation) {
        awaitTheOthers();
        tell(QString("saving %1").arg(m_index));
        if (qEnvironmentVariableIsSet("QORB_TEST_FREEZE"))
            freezeInThisSave();
        else
            m_shift.doomed ? mayDieInThisSave() : dawdle();

        // Read before the click, because a window may show the next number once it has saved.
        QString number = m_clerk.text(numberBox);
        m_clerk.click(button);
        QStringList shown = m_messages.take();
        // The invoice window leaves it to its user to take another number.
        while (shown == QStringList{"Invoice # already exist, duplication is not allowed."}) {
            tell("clash");
            m_clerk.click("cmdNewInvoice");
            number = m_clerk.text(numberBox);
            m_clerk.click(button);
            shown = m_messages.take();
        }
        // Here the window has already saved under another number. The notice is removed, so that
        // only the confirmation is left to compare, and its last word is the number to report.
        if (shown.value(0).startsWith("i: Number " + number + " has been taken meanwhile")) {
            tell("clash");
            number = shown.takeFirst().section(' ', -1);
        }
        expect(shown, {confirmation});
        // For index 2 and voucher 5 this is "saved 2 JV 5". The series keeps equal numbers of
        // different windows apart.
        tell(QString("saved %1 %2 %3").arg(m_index).arg(series, number));

        m_clerk.session.db().beforeStatement = {};
        // The save can finish before the timer fires. A save picked for death ends the process all
        // the same, here with its confirmation already told.
        if (m_dying)
            std::raise(SIGKILL);
    }

    /// Gives the others every chance to come between two statements.
    void dawdle() {
        m_clerk.session.db().beforeStatement = [this](const QString&) {
            std::this_thread::sleep_for(randomBelow(2000) * 1us);
        };
    }

    /// Stops the process inside the save's transaction, as a workstation does whose machine hangs.
    void freezeInThisSave() {
        // Statements ahead of the transaction pass, so the process stops while its transaction is
        // open. It does not run on after SIGSTOP until another process continues or kills it.
        m_clerk.session.db().beforeStatement = [this](const QString&) {
            if (m_clerk.session.db().inTransaction())
                std::raise(SIGSTOP);
        };
    }

    /// Up to a millisecond after one of the statements begins, the commit at the latest.
    void mayDieInThisSave() {
        // Drawn anew for each save, except that the first save of the last document is always
        // fatal: of three documents, index 2 kills for certain, so a doomed worker does not reach
        // a normal end.
        m_dying = m_index + 1 == m_shift.documents || randomBelow(2) == 0;
        if (!m_dying)
            return;
        // Counts only statements inside the transaction. With left at 2, two pass and the third
        // sets the timer; a COMMIT sets it even when the count has not run out. The -1 then keeps
        // later statements from setting a second one.
        m_clerk.session.db().beforeStatement = [this, left = randomBelow(24)](const QString& sql) mutable {
            db::Connection& db = m_clerk.session.db();
            if (db.inTransaction() && left >= 0 && (left-- == 0 || sql == "COMMIT")) {
                left = -1;
                killThisProcessAfter(randomBelow(1000) * 1us);
            }
        };
    }

    /// The account and the period are both this worker's own. All but the last two documents lie before it.
    void printLedger() {
        const int firstInPeriod = std::max(m_index - 1, 0);
        const Account customer = customerOf(m_shift.worker);
        QStringList marks;
        Amount balance;
        for (int index = 0; index <= m_index; ++index) {
            const Document document = documentAt(index);
            // The saves up to here were all confirmed, so the full postings count. A document that
            // does not touch the customer yields 0 through the map's default, and adds neither to
            // the balance nor to the marks.
            const int debit = document.postings(document.savesNeeded())[customer.code];
            balance += debit;
            if (debit != 0 && index >= firstInPeriod)
                marks << document.mark;
        }

        m_clerk.choose("mnuPPLedgerOfAccount");
        m_clerk.fill({{"mskPartyCode", customer.code},
                      {"mskDateFrom", keys(documentAt(firstInPeriod).date)},
                      {"mskDateTo", keys(documentAt(m_index).date)}});
        awaitTheOthers();
        dawdle();
        m_clerk.click("cmdPrint");
        m_clerk.session.db().beforeStatement = {};

        expect(m_messages.take(), {});
        const Printed printed = m_clerk.printed();
        expect(marksIn(printed.lines.join('\n')), marks);
        // Compares the last column up to its first space. Unlike the marks, the balance also
        // covers the documents before the period.
        expect({printed.lineWith("CLOSING BALANCE").section('|', -1).section(' ', 0, 0)},
               {balance.toGroupedString()});
        m_clerk.viewers().back()->close();
        tell("printed");
    }

    void expect(const QStringList& seen, const QStringList& wanted) const {
        if (seen != wanted) {
            throw Failure(QString("%1: saw [%2] instead of [%3]")
                              .arg(documentAt(m_index).mark, seen.join(", "), wanted.join(", ")));
        }
    }

    const Shift m_shift;
    std::mt19937 m_random;
    // Declared before the workstation, so it is there before the windows and outlives them.
    Messages m_messages;
    Workstation m_clerk;
    int m_index = 0;
    bool m_dying = false;
};

} // namespace

// Expects the flag first, without a program name, and the values in the order that arguments()
// writes. A text that is no number becomes 0 without complaint.
std::optional<Shift> Shift::from(const QStringList& arguments) {
    if (arguments.size() != 8 || arguments[0] != "--worker")
        return std::nullopt;
    const auto whole = [&](int index) { return arguments[index].toInt(); };
    return Shift{db::Engine(whole(1)), arguments[2], arguments[3], whole(4), whole(5), whole(6),
                 whole(7) != 0};
}

// The order is also that of Shift's members, which from() fills by position; a new member has to
// go into all three places.
QStringList Shift::arguments() const {
    const auto text = [](int number) { return QString::number(number); };
    return {"--worker", text(int(engine)), folder,          database,
            text(seed), text(worker),      text(documents), text(doomed)};
}

int work(const Shift& shift) {
    try {
        Worker(shift).work();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "Worker " << shift.worker << ": " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace qorb::test
