/*
 * Creates a database, fills it with a year of invented business and starts the clerk on it. The
 * constructor calls filled(), which sets up the tables and has a Generator write the accounts and
 * then the documents in order of date. A sale or purchase adds its own rows under the next voucher
 * number, and post() then takes that number for two ledger rows that cancel out. Rows wait per
 * table and are stored in batches.
 */
#include "year.h"

#include "dbmanager/tables.h"
#include "dbmanager/upgrade.h"

#include <QRandomGenerator>

namespace qorb::bench {
namespace {

constexpr int customers = 3200;
constexpr int suppliers = 1200;
constexpr int expenses = 550;
constexpr int banks = 22;
constexpr int items = 2000;
constexpr int linesInDocument = 4;

// Codes go up in groups of 500: index 1234 in range 18 gives 18-22-235, and with the kind
// PACKAGING the name FAISAL PACKAGING 1235. The closing number keeps names of one kind apart.
Account numbered(int range, const QString& kind, int index) {
    static const QStringList names{"AL-NOOR", "CRESCENT", "FAISAL", "GULBERG",
                                   "INDUS",   "KOHINOOR", "MEHRAN", "RAVI"};
    return {QString::asprintf("%02d-%02d-%03d", range, 20 + index / 500, 1 + index % 500),
            QString("%1 %2 %3").arg(names[index % names.size()], kind).arg(index + 1)};
}

Account expense(int index) {
    return numbered(21, "EXPENSES", index);
}

Account bank(int index) {
    return numbered(19, "BANK", index);
}

/// Stores rows in batches, far faster than the windows would.
class Generator {
public:
    explicit Generator(db::Connection& db) : m_db(db) {}

    void write(int ledgerRows) {
        writeAccounts();
        // A document makes two ledger rows, so 1,000,000 rows mean 500,000 documents. The 4,974
        // opening rows of the accounts come on top.
        const int documents = ledgerRows / 2;
        for (int index = 0; index < documents; ++index) {
            // Spreads the documents evenly: of 500,000, index 250,000 falls 182 days after the
            // first day and the last one 364. The wide type keeps the product from overflowing at
            // larger sizes.
            m_day = Year::firstDay.addDays(qint64{index} * 365 / documents);
            // Gives the modest account its 200 rows: of 500,000 documents, every 2,500th is its
            // own. Below 200 documents the divisor would be 0, which main() rules out.
            if (index % (documents / 200) == 0)
                post("JV", Year::modestAccount, bank(0), amount());
            else
                writeDocument(index % 20);
        }
        // Stores what is left of the last batches, which add() has not sent.
        for (const auto& [table, rows] : m_waiting)
            m_db.insertAll(table, rows);
    }

private:
    void writeAccounts() {
        std::vector<Account> accounts{Year::modestAccount, Year::purchaseAccount()};
        const std::pair<Account (*)(int), int> kinds[] = {
            {Year::customer, customers}, {Year::supplier, suppliers}, {expense, expenses}, {bank, banks}};
        for (const auto& [account, count] : kinds) {
            for (int index = 0; index < count; ++index)
                accounts.push_back(account(index));
        }
        for (const Account& account : accounts) {
            add("tblPartyInfo", {{"PartyCode", account.code},
                                 {"PartyName", account.name},
                                 {"PartyAddress", "14 INDUSTRIAL ESTATE LAHORE"},
                                 {"PartyPhone", "042-35551234"}});
            add("tblDBCR", {{"PartyCode", account.code}});
            // m_day is still the day before the year here, so the accounts have to be written
            // ahead of the documents. Number 0 keeps these rows out of the JV numbering, which
            // starts at 1.
            addLedgerRow("JV", 0, account, 0, "OPENING BALANCE");
        }
        add("tblTitleName", {{"TitleName", Year::title}});
    }

    // kind runs from 0 to 19, so one value stands for about a twentieth of the documents. Kind 0
    // and those from 15 up become journal vouchers.
    void writeDocument(int kind) {
        const Account& cash = fixed_accounts::cashInHand;
        const Account customer = Year::customer(m_random.bounded(customers));
        const Account supplier = Year::supplier(m_random.bounded(suppliers));
        if (kind == 1 || kind == 2)
            writeSale(customer, kind == 1);
        else if (kind == 3)
            writePurchase(supplier);
        else if (kind == 4 || kind == 5)
            post("CP", expense(m_random.bounded(expenses)), cash, amount());
        else if (kind == 6 || kind == 7)
            post("CR", cash, customer, amount());
        else if (kind < 12)
            post("BR", bank(m_random.bounded(banks)), customer, amount());
        else if (kind < 15)
            post("BP", supplier, bank(m_random.bounded(banks)), amount());
        else
            post("JV", customer, supplier, amount());
    }

    void writeSale(const Account& customer, bool ordered) {
        // Looks at the next number without taking it; post() at the end takes it. No other SV may
        // be posted in between, or document and ledger would disagree.
        const qint64 number = m_numbers["SV"] + 1;
        const QString reference = QString::number(number);
        Amount total;
        for (int line = 1; line <= linesInDocument; ++line) {
            // A multiple of 100, from 100 to 4,900, keeps the divisions by 10 below exact: 500
            // pieces cost 5000, plus 850 tax, 5850 in all.
            const int quantity = 100 * m_random.bounded(1, 50);
            const db::Record shared{
                {"PartyCode", customer.code},
                {"PartyName", customer.name},
                {"TitleName", Year::title},
                {"Description",
                 QString("PRINTED CARTON SIZE %1").arg((number * linesInDocument + line) % items)},
                {"Quantity", quantity},
                {"Type", "Pcs"}};
            add("tblInvoice", shared,
                {{"InvoiceNo", number},
                 {"InvoiceDate", m_day},
                 {"TermsOfSale", number % 3 == 0 ? "LABELS" : "CARTONS"},
                 {"Rate", 10},
                 {"Price", quantity * 10},
                 {"RateOfSaleTax", 17},
                 {"SaleTaxPayable", quantity * 17 / 10},
                 {"ValueIncludingTax", quantity * 117 / 10},
                 {"PONo", reference},
                 {"ChallanNo", reference},
                 {"JobNo", reference}});
            total += quantity * 117 / 10;
            if (!ordered)
                continue;
            // Stays unique across documents: sale 7 has records 29 to 32, and those of sale 8
            // begin at 33.
            const qint64 record = number * linesInDocument + line;
            add("tblPurchaseOrder", shared,
                {{"RecordNo", record},
                 {"PONo", number},
                 {"PartyPONo", reference},
                 {"VDate", m_day},
                 {"UnitPrice", 10},
                 {"DemandNo", reference}});
            add("tblDeliveryChallan", shared,
                {{"RecordNo", record},
                 {"DeliveryChallanNo", number},
                 {"PONo", reference},
                 {"VDate", m_day},
                 {"DemandNo", reference}});
        }
        post("SV", customer, fixed_accounts::invoiceBalance, total);
    }

    void writePurchase(const Account& supplier) {
        const qint64 number = m_numbers["PS"] + 1;
        for (int line = 1; line <= linesInDocument; ++line) {
            add("tblPurchaseStock", {{"RecordNo", number * linesInDocument + line},
                                     {"VoucherType", "PS"},
                                     {"VoucherNo", number},
                                     {"BillNo", QString::number(number)},
                                     {"VDate", m_day},
                                     {"PartyName", supplier.name},
                                     {"ItemDesc", "ART CARD 300 GSM"},
                                     {"Quantity", 10},
                                     {"UnitRate", 250},
                                     {"Amount", 2500},
                                     {"PurchaseName", Year::purchaseAccount().name}});
        }
        post("PS", Year::purchaseAccount(), supplier, 2500 * linesInDocument);
    }

    // Numbers run separately for each type and start at 1. The debited account gets a plus and the
    // credited one a minus, so the two balances of a voucher add up to 0.
    void post(const QString& type, const Account& debited, const Account& credited, Amount amount) {
        const qint64 number = ++m_numbers[type];
        const QString description = QString("AGAINST BILL NO %1 AS PER STATEMENT").arg(number);
        addLedgerRow(type, number, debited, amount, description);
        addLedgerRow(type, number, credited, -amount, description);
    }

    void addLedgerRow(const QString& type, qint64 number, const Account& account, Amount balance,
                      const QString& description) {
        add("tblPartyBalance", {{"VoucherType", type},
                                {"VoucherNo", number},
                                {"VDate", m_day},
                                {"PartyCode", account.code},
                                {"PartyName", account.name},
                                {"PartyDR", std::max(balance, Amount())},
                                {"PartyCR", std::max(-balance, Amount())},
                                {"PartyBalance", balance},
                                {"PartyDesc", description},
                                {"TitleName", type == "SV" ? Year::title : QString()}});
    }

    void add(const QString& table, db::Record record, const db::Record& more = {}) {
        record.insert(record.end(), more.begin(), more.end());
        // The column list is made from the first row of a table and shared by those that follow,
        // whose values go by position. Calls for one table therefore have to pass the same fields
        // in the same order.
        std::shared_ptr<QStringList>& columns = m_columns[table];
        if (!columns) {
            columns = std::make_shared<QStringList>();
            for (const auto& field : record)
                columns->append(field.first);
        }
        std::vector<Value> values;
        for (auto& field : record)
            values.push_back(std::move(field.second));

        Rows& waiting = m_waiting[table];
        waiting.emplace_back(columns, std::move(values));
        if (waiting.size() == 5000)
            m_db.insertAll(table, std::exchange(waiting, {}));
    }

    // From 1.00 to 49,999.99, as the upper bound is excluded.
    Amount amount() { return Amount::fromDouble(m_random.bounded(100, 5'000'000) / 100.0); }

    db::Connection& m_db;
    // A fixed seed, so that runs of the same build and size work on the same data.
    QRandomGenerator m_random{2026};
    QDate m_day = Year::firstDay.addDays(-1);
    std::map<QString, qint64> m_numbers;
    std::map<QString, std::shared_ptr<QStringList>> m_columns;
    std::map<QString, Rows> m_waiting;
};

// Returns the database it was given, so that the constructor can fill it on the way to the clerk.
const test::ScratchDatabase& filled(const test::ScratchDatabase& database, int ledgerRows) {
    const std::unique_ptr<db::Connection> db = database.connect();
    dbmanager::upgrade(*db, database.settings.firstPassword);
    TestWriter::transaction(*db, [&] {
        // Building the indexes once over full tables is faster than updating them with each
        // insert.
        for (const dbmanager::Index& index : dbmanager::indexes())
            db->execute("DROP INDEX " + index.name);
        Generator(*db).write(ledgerRows);
    });
    dbmanager::createIndexes(*db);
    // VACUUM cannot run inside a transaction, so it comes after the one above. ANALYZE gives the
    // planner statistics for the new rows.
    if (db->address().engine == db::Engine::Postgres)
        db->execute("VACUUM ANALYZE"); // what the server would have done over the year
    return database;
}

} // namespace

Year::Year(db::Engine engine, int ledgerRows) : database(engine), clerk(filled(database, ledgerRows)) {
    // The figures are the program's, not the disk's.
    if (engine == db::Engine::Sqlite)
        db().execute("PRAGMA synchronous = OFF");
    clerk.session.gTitleName = title;
    // Questions are answered yes at once, so that no step waits on one. The lambda holds this, so
    // the Year has to stay where it is.
    messages.onMessage = [this] { messages.answerYes(); };
}

void Year::clearDesk() {
    // Viewers go first, then windows one at a time. The loop ends only once unload() has left no
    // window active.
    qDeleteAll(clerk.viewers());
    while (!clerk.activeWindow().isEmpty())
        clerk.session.workspace->active()->unload();
}

Account Year::customer(int index) {
    return numbered(18, "PACKAGING", index);
}

Account Year::supplier(int index) {
    return numbered(14, "PAPER MART", index);
}

} // namespace qorb::bench
