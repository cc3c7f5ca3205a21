#pragma once

#include "core/accounts.h"

// What the invoice window offers: its parties, a party's orders, their challans and lines, and what was
// invoiced before.

namespace qorb::sales {

/// The way from a party down to one delivered line, as far as it has been chosen.
struct Delivery {
    QString partyCode;
    /// The customer's own number of the order.
    QString orderNo;
    /// Nothing for a text that is no number, which no challan has.
    std::optional<qint64> challanNo;
    QString description;
    QString demandNo;
    /// The SrNo of the challan line that the clerk picked by its number, while the boxes still show it.
    std::optional<qint64> lineSrNo;

    bool operator==(const Delivery&) const = default;
};

/// An invoice debits a customer: not a group, the cash or the account that invoices are credited to.
bool isInvoiceParty(const Account& account);
/// By name.
QStringList invoicePartyNames(db::Connection& db);
/// Nothing for a name that no such account has.
std::optional<Account> invoicePartyNamed(db::Connection& db, const QString& name);

QStringList orderNumbers(db::Connection& db, const Delivery& delivery);
QStringList challanNumbers(db::Connection& db, const Delivery& delivery);
/// SrNo, Description and DemandNo, in the order of entry.
Rows challanLines(db::Connection& db, const Delivery& delivery);
/// The lines of the challan, under whichever order, whose descriptions contain every word.
Rows challanLinesWithWords(db::Connection& db, const Delivery& delivery, const QString& text);

/// Of the first order line with the description; for a picked challan line, the first with its demand number
/// too where there is one. Nothing when the order has no such line.
std::optional<double> orderedRate(db::Connection& db, const Delivery& delivery);
/// Of the picked challan line, else of the first with the description and demand number; 0 when the challan
/// has no such line.
qint64 deliveredQuantity(db::Connection& db, const Delivery& delivery);

QStringList invoicedTermsOfSale(db::Connection& db);
QStringList invoicedDescriptions(db::Connection& db);
/// Of the line that was last invoiced under these terms.
QString lastDescCode(db::Connection& db, const QString& termsOfSale);

} // namespace qorb::sales
