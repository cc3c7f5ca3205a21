/*
 * Makes each worker's documents from a seed and works out the ledger postings and table rows that
 * they must leave, then reads the same facts back from the database. Document::rows() and
 * storedDocuments() build their lines in one format, "table|date|party|amount", and both sort
 * them, so the two lists can be compared directly. The mark in each description ties a stored row
 * to its document.
 */
#include "robustness/documents.h"

#include <QRegularExpression>

#include <random>

namespace qorb::test {

Account customerOf(int worker) {
    return {QString("18-10-%1").arg(worker + 1, 3, 10, QChar('0')),
            QString("CUSTOMER %1").arg(worker, 3, 10, QChar('0'))};
}

// Four workers in a row are at the same kind of document, so that they compete for its numbers.
Document::Document(int seed, int worker, int index)
    : kind(Kind((worker / 4 + index) % kinds)), mark(QString("W%1D%2").arg(worker).arg(index)),
      customer(customerOf(worker)), date(QDate(2026, 1, 1).addDays(worker % 8 * 40 + index)) {
    // Only the generator's raw output and % are used, because the standard fixes those values,
    // while its distributions may differ between libraries. The first amount is 1000 to 9999 and
    // the second 1 to 999, so the first is always the larger.
    std::seed_seq seeds{seed, worker, index};
    std::mt19937 random(seeds);
    amounts = {int(1000 + random() % 9000), int(1 + random() % 999)};
}

// The amounts of each case add up to zero. With amounts 5000 and 200, services post 5000 to the
// customer, -200 to the supplier and -4800 to the third account.
std::map<QString, int> Document::postings(int saves) const {
    if (saves == 0)
        return {};
    const auto [first, second] = amounts;
    switch (kind) {
    case Kind::Voucher:
        return {{customer.code, first}, {supplier.code, second}, {bank.code, -first - second}};
    case Kind::Invoice:
        return {{customer.code, first + second}, {"20-10-002", -first - second}};
    case Kind::Purchase: {
        const int goods = saves == 1 ? first : first + second;
        return {{purchases.code, goods}, {supplier.code, -goods}};
    }
    case Kind::Services:
        return {{customer.code, first}, {supplier.code, -second}, {"20-10-001", second - first}};
    case Kind::Order:
        break;
    }
    return {};
}

QStringList Document::rows(int saves) const {
    QStringList result;
    const auto add = [&](const QString& table, const QString& party, int amount) {
        result << QString("%1|%2|%3|%4").arg(table, date.toString(Qt::ISODate), party).arg(amount);
    };
    for (const auto& [code, amount] : postings(saves))
        add("ledger", code, amount);
    // `amounts` has two entries, so purchases and orders allow at most two saves; an invoice
    // writes both its lines in one save.
    for (int line = 0; line < saves; ++line) {
        if (kind == Kind::Invoice) {
            add("invoice", customer.name, amounts[0]);
            add("invoice", customer.name, amounts[1]);
        } else if (kind == Kind::Purchase) {
            add("purchase", supplier.name, amounts[line]);
        } else if (kind == Kind::Services) {
            add("services", customer.name, amounts[0]);
        } else if (kind == Kind::Order) {
            add("order", customer.name, amounts[line]);
        }
    }
    result.sort();
    return result;
}

std::map<QString, StoredDocument> storedDocuments(db::Connection& db) {
    // The description, the series and the number, and then what Document::rows() tells.
    const QStringList selections{
        "PartyDesc, VoucherType, VoucherNo, 'ledger', VDate, PartyCode, PartyBalance "
        "FROM tblPartyBalance WHERE VoucherNo <> 0",
        "Description, 'SV', InvoiceNo, 'invoice', InvoiceDate, PartyName, Price FROM tblInvoice",
        "ItemDesc, VoucherType, VoucherNo, 'purchase', VDate, PartyName, Amount FROM tblPurchaseStock",
        "Service, VoucherType, VoucherNo, 'services', ServiceDate, PartyName, ServiceAmount "
        "FROM tblOtherServices",
        "Description, 'PO', PONo, 'order', VDate, PartyName, UnitPrice FROM tblPurchaseOrder"};

    std::map<QString, StoredDocument> documents;
    for (const QString& selection : selections) {
        for (const Row& row : db.rows("SELECT " + selection)) {
            StoredDocument& document = documents[marksIn(row[0].text()).value(0)];
            // A ledger row and a detail row of one document must give the same text here, or the
            // set grows to two.
            document.numbers.insert(row[1].text() + ' ' + row[2].text());
            document.rows << QStringList{row[3].text(), row[4].text(), row[5].text(), row[6].text()}.join(
                '|');
            document.rows.sort();
        }
    }
    return documents;
}

QStringList marksIn(const QString& text) {
    // Greedy digits keep W1D12 from being read as W1D1.
    static const QRegularExpression mark(R"(W\d+D\d+)");
    QStringList marks;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text))
        marks << match.captured();
    return marks;
}

} // namespace qorb::test
