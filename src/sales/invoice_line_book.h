#pragma once

#include "core/accounts.h"

// The lines of the invoice that a workstation has in hand. They wait in its own tblInvoiceEmpty until the
// invoice is saved: "INSERT" marks a new line, "UPDATE" a stored one and "DELETE" a stored one that is to go.

namespace qorb::sales {

/// Numbers run within a trading title.
struct InvoiceKey {
    QString title;
    qint64 number = 0;
    QDate date;
};

/// What all lines of an invoice have in common.
struct InvoiceHeader {
    InvoiceKey key;
    Account party;
    /// In percent.
    double cedRate = 0;
    QString dtre;
    QString descCode;
};

struct InvoiceLine {
    QString termsOfSale;
    QString description;
    QString shortDescription;
    /// The customer's own number of the order.
    QString orderNo;
    QString challanNo;
    QString gateEntryNo;
    QString demandNo;
    double quantity = 0;
    QString unit;
    double weight = 0;
    double rate = 0;
    /// In percent.
    double saleTaxRate = 0;
    double furtherTaxRate = 0;
    /// The SrNo of the challan line that it bills, when that was picked by its number; 0 when the line was
    /// typed or chosen by its description, and in invoices of older books.
    qint64 challanLine = 0;
};

struct InvoiceTotals {
    Amount price;
    Amount saleTax;
    Amount net;
};

// The amounts of an invoice are whole numbers. A tax that no ledger row could hold throws a Failure.
/// Nothing for a price that the ledger cannot hold.
std::optional<Amount> priceOf(double quantity, double rate);
/// None when no amount can hold it.
std::optional<Amount> tryTaxOn(Amount price, double percent);
Amount taxOn(Amount price, double percent);
/// What the line adds to the invoice's net amount.
Amount valueIncludingTax(const InvoiceLine& line, double cedRate);

// What writes does so as part of the caller's transaction.

/// Returns the SrNo of the new line. Every staged line takes the header.
qint64 addLine(db::Connection& db, const InvoiceHeader& header, const InvoiceLine& line);
/// Every staged line takes the header.
Outcome<> modifyLine(db::Connection& db, qint64 srNo, const InvoiceHeader& header, const InvoiceLine& line);
Outcome<> deleteLine(db::Connection& db, qint64 srNo);
void discardLines(db::Connection& db);

/// Puts every staged line under this title, number, date and party.
void addressLines(db::Connection& db, const InvoiceKey& key, const Account& party);

/// All columns of the lines that are not deleted, in the order of entry.
Rows stagedLines(db::Connection& db);
InvoiceTotals totalsOf(const Rows& lines);
InvoiceHeader headerOf(const Row& line);
InvoiceLine lineOf(const Row& line);

} // namespace qorb::sales
