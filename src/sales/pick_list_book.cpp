/*
 * Answers what an invoice can be filled from: its parties, their orders and challans, the lines of
 * a challan with rate and quantity, and texts of earlier invoices. The queries only read. A
 * Delivery carries the choices made so far, and each step narrows by more of them, from the party
 * to its orders, to the challans of an order and to a single line.
 */
#include "sales/pick_list_book.h"

#include "core/database_book.h"

namespace qorb::sales {
namespace {

/// NULL equals no number.
Value challanNoOf(const Delivery& delivery) {
    return delivery.challanNo ? Value(*delivery.challanNo) : Value();
}

} // namespace

bool isInvoiceParty(const Account& account) {
    using namespace fixed_accounts;
    // Goes by the code alone, so renaming an account does not change whether it can be invoiced.
    return !isGroupAccount(account.code) && account.code != cashInHand.code &&
           account.code != invoiceBalance.code;
}

QStringList invoicePartyNames(db::Connection& db) {
    QStringList names;
    for (const Row& row : db.rows("SELECT PartyCode, PartyName FROM tblPartyInfo ORDER BY PartyName")) {
        // Filtered here and not in the query, so that the list and invoicePartyNamed share one
        // rule.
        if (isInvoiceParty({row["PartyCode"].text(), row["PartyName"].text()}))
            names << row["PartyName"].text();
    }
    return names;
}

std::optional<Account> invoicePartyNamed(db::Connection& db, const QString& name) {
    const std::optional<Account> account = accountNamed(db, name);
    // A name can belong to an account and still give nothing, as with cash in hand.
    return account && isInvoiceParty(*account) ? account : std::nullopt;
}

QStringList orderNumbers(db::Connection& db, const Delivery& delivery) {
    return db.texts("SELECT DISTINCT PartyPONo FROM tblPurchaseOrder WHERE PartyCode = ? ORDER BY PartyPONo",
                    {delivery.partyCode});
}

QStringList challanNumbers(db::Connection& db, const Delivery& delivery) {
    return db.texts("SELECT DISTINCT DeliveryChallanNo FROM tblDeliveryChallan "
                    "WHERE PartyCode = ? AND PONo = ? ORDER BY DeliveryChallanNo",
                    {delivery.partyCode, delivery.orderNo});
}

// SrNo is returned with the text because two lines of a challan may have the same description.
Rows challanLines(db::Connection& db, const Delivery& delivery) {
    return db.rows("SELECT SrNo, Description, DemandNo FROM tblDeliveryChallan "
                   "WHERE PartyCode = ? AND PONo = ? AND DeliveryChallanNo = ? ORDER BY SrNo",
                   {delivery.partyCode, delivery.orderNo, challanNoOf(delivery)});
}

Rows challanLinesWithWords(db::Connection& db, const Delivery& delivery, const QString& text) {
    db::Parameters parameters{delivery.partyCode, challanNoOf(delivery)};
    // Adds its words to the parameters, so it must run after the first two are in place and before
    // the query takes the list. Written inside the call below, the order of the two would not be
    // certain.
    const QString hasWords = containsEveryWord("Description", text, parameters);
    // The order number is not a condition here; it is returned so that the caller can learn it
    // from the line found.
    return db.rows("SELECT SrNo, Description, DemandNo, Quantity, PONo, DeliveryChallanNo "
                   "FROM tblDeliveryChallan WHERE PartyCode = ? AND DeliveryChallanNo = ? AND " +
                       hasWords + " ORDER BY SrNo",
                   parameters);
}

std::optional<double> orderedRate(db::Connection& db, const Delivery& delivery) {
    // A challan line delivers the order line of its demand number where that tells equal lines apart.
    const QString first = delivery.lineSrNo ? "CASE WHEN DemandNo = ? THEN 0 ELSE 1 END, SrNo" : "SrNo";
    db::Parameters parameters{delivery.partyCode, delivery.orderNo, delivery.description};
    // The CASE is the last placeholder in the statement, so its value goes in last, and only when
    // the CASE is there.
    if (delivery.lineSrNo)
        parameters.push_back(delivery.demandNo);
    const Value rate = db.value("SELECT UnitPrice FROM tblPurchaseOrder "
                                "WHERE PartyCode = ? AND PartyPONo = ? AND Description = ? ORDER BY " +
                                    first,
                                parameters);
    return rate.isNull() ? std::nullopt : std::optional(rate.number());
}

qint64 deliveredQuantity(db::Connection& db, const Delivery& delivery) {
    db::Parameters parameters{delivery.partyCode, delivery.orderNo, challanNoOf(delivery),
                              delivery.description, delivery.demandNo};
    // The picked line's number is added under the same condition as its placeholder below. Without
    // it, the first of several equal lines answers.
    if (delivery.lineSrNo)
        parameters.push_back(*delivery.lineSrNo);
    const Value quantity = db.value(
        "SELECT Quantity FROM tblDeliveryChallan WHERE PartyCode = ? AND PONo = ? AND DeliveryChallanNo = ? "
        "AND Description = ? AND DemandNo = ?" +
            QString(delivery.lineSrNo ? " AND SrNo = ?" : "") + " ORDER BY SrNo",
        parameters);
    return quantity.whole();
}

QStringList invoicedTermsOfSale(db::Connection& db) {
    return differentTexts(db, "tblInvoice", "TermsOfSale");
}

QStringList invoicedDescriptions(db::Connection& db) {
    return differentTexts(db, "tblInvoice", "Description");
}

// The highest SrNo wins, so the code comes from the invoice line numbered last under these terms
// of sale.
QString lastDescCode(db::Connection& db, const QString& termsOfSale) {
    return db
        .value("SELECT DescCode FROM tblInvoice WHERE TermsOfSale = ? ORDER BY SrNo DESC LIMIT 1",
               {termsOfSale})
        .text();
}

} // namespace qorb::sales
