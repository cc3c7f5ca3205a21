/*
 * Finds orders, challans or invoices with one query, whose table and column names come from
 * sourceOf and whose search values are bound as parameters.
 */
#include "sales/document_book.h"

namespace qorb::sales {
namespace {

struct Source {
    QString table;
    QString number;
    QString date;
    QString reference;
};

Source sourceOf(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::PurchaseOrder:
        return {"tblPurchaseOrder", "PONo", "VDate", "PartyCode"};
    case DocumentKind::DeliveryChallan:
        return {"tblDeliveryChallan", "DeliveryChallanNo", "VDate", "PartyCode"};
    case DocumentKind::Invoice:
        // Goes on to the return below the switch. A new kind needs a case of its own, or it would
        // be searched for in tblInvoice.
        break;
    }
    return {"tblInvoice", "InvoiceNo", "InvoiceDate", "ChallanNo"};
}

} // namespace

Rows findDocuments(db::Connection& db, DocumentKind kind, const QString& title, Period period,
                   const QString& partyText) {
    const Source source = sourceOf(kind);
    // Rows that agree in all four columns become one, so a document stored over several such rows
    // is listed once. Reference holds the party's code for orders and challans but the challan's
    // number for invoices.
    return db.rows(QString(R"(
        SELECT DISTINCT %2 AS Number, %3 AS VDate, PartyName, %4 AS Reference FROM %1
        WHERE TitleName = ? AND %3 BETWEEN ? AND ? AND PartyName LIKE ? ESCAPE '\'
        ORDER BY Number, VDate, Reference)")
                       .arg(source.table, source.number, source.date, source.reference),
                   {title, period.from, period.to, db::containing(partyText)});
}

} // namespace qorb::sales
