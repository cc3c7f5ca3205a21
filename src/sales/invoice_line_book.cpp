/*
 * Works out the amounts of an invoice line and keeps the lines of one unsaved invoice in
 * tblInvoiceEmpty. A line and its header go in through addLine or modifyLine, come back as rows
 * from stagedLines, and are summed by totalsOf or turned into structs again by headerOf and
 * lineOf. The header is repeated in the rows, so both writers spread it over the whole table after
 * writing their own line. The Remarks mark decides how deleteLine treats a line and whether
 * stagedLines shows it.
 */
#include "sales/invoice_line_book.h"

namespace qorb::sales {
namespace {

const Refusal noSuchLine{"No Invoice Item is selected, please pick it from the item detail"};

/// The window refuses such amounts first, naming its box.
Amount storedAmount(std::optional<Amount> amount) {
    if (!amount)
        throw Failure("The amount is too large");
    return *amount;
}

// Kept apart from the rest of the header so that addressLines can change these five columns and
// leave CED, DTRE and DescCode as they are.
db::Record addressOf(const InvoiceKey& key, const Account& party) {
    return {{"TitleName", key.title},
            {"InvoiceNo", key.number},
            {"InvoiceDate", key.date},
            {"PartyCode", party.code},
            {"PartyName", party.name}};
}

db::Record recordOf(const InvoiceHeader& header) {
    db::Record record = addressOf(header.key, header.party);
    record.insert(
        record.end(),
        {{"CED", plainNumber(header.cedRate)}, {"DTRE", header.dtre}, {"DescCode", header.descCode}});
    return record;
}

// The amounts are worked out here from quantity, rate and percentages, so no caller can stage
// amounts that disagree with them. A price of 100 with 17 percent sale tax, 3 percent further tax
// and 1 percent CED is stored with 17 as SaleTaxPayable and 121 as ValueIncludingTax.
db::Record recordOf(const InvoiceLine& line, double cedRate) {
    const Amount price = storedAmount(priceOf(line.quantity, line.rate));
    const Amount LineSaleTax = taxOn(price, line.saleTaxRate);
    const Amount LineValueIncludingTax = valueIncludingTax(line, cedRate);
    return {{"TermsOfSale", line.termsOfSale},
            {"Description", line.description},
            {"InvoiceDesc", line.shortDescription},
            {"PONo", line.orderNo},
            {"ChallanNo", line.challanNo},
            {"GateEntryNo", line.gateEntryNo},
            {"JobNo", line.demandNo},
            {"Quantity", line.quantity},
            {"Type", line.unit},
            {"Weight", line.weight},
            {"Rate", line.rate},
            {"Price", price.toWhole()},
            {"RateOfSaleTax", line.saleTaxRate},
            {"FurtherTax", line.furtherTaxRate},
            {"SaleTaxPayable", LineSaleTax.toWhole()},
            {"ValueIncludingTax", LineValueIncludingTax.toWhole()},
            {"ChallanSrNo", line.challanLine}};
}

} // namespace

std::optional<Amount> priceOf(double quantity, double rate) {
    // A tie goes to the even whole number: 3 times 33.5 is 100.5 and gives 100, while 3 times 34.5
    // is 103.5 and gives 104.
    return Amount::storable(roundHalfEven(quantity * rate));
}

std::optional<Amount> tryTaxOn(Amount price, double percent) {
    // Dividing last keeps a tie exact: 17 percent of 50 is 8.5, not a hair more.
    return Amount::storable(roundHalfEven(price.toDouble() * percent / 100));
}

Amount taxOn(Amount price, double percent) {
    return storedAmount(tryTaxOn(price, percent));
}

// Each tax is taken on the rounded price and rounded by itself before the sum, so no tax is
// charged on another.
Amount valueIncludingTax(const InvoiceLine& line, double cedRate) {
    const Amount price = storedAmount(priceOf(line.quantity, line.rate));
    const Amount LineSaleTax = taxOn(price, line.saleTaxRate);
    const Amount LineFurtherTax = taxOn(price, line.furtherTaxRate);
    const Amount LineCED = taxOn(price, cedRate);
    return price + LineSaleTax + LineFurtherTax + LineCED;
}

qint64 addLine(db::Connection& db, const InvoiceHeader& header, const InvoiceLine& line) {
    // Lines marked DELETE count too, so a new line cannot get the number of one that still waits
    // for its deletion. The number of a removed INSERT line can come round again.
    const qint64 srNo = db.value("SELECT MAX(SrNo) FROM tblInvoiceEmpty").whole() + 1;
    db::Record record = recordOf(line, header.cedRate);
    record.insert(record.end(), {{"SrNo", srNo}, {"InvoiceDate", header.key.date}, {"Remarks", "INSERT"}});
    db.insert("tblInvoiceEmpty", record);
    // Comes after the insert, so that the new row gets the header as well.
    db.update("tblInvoiceEmpty", recordOf(header));
    return srNo;
}

Outcome<> modifyLine(db::Connection& db, qint64 srNo, const InvoiceHeader& header, const InvoiceLine& line) {
    const db::Record record = recordOf(line, header.cedRate);
    // Remarks is not in the record, so a new line stays INSERT and a stored one stays UPDATE. When
    // no row matches, the header is not written either.
    if (db.update("tblInvoiceEmpty", record, "SrNo = ? AND Remarks <> 'DELETE'", {srNo}) == 0)
        return noSuchLine;
    db.update("tblInvoiceEmpty", recordOf(header));
    return {};
}

Outcome<> deleteLine(db::Connection& db, qint64 srNo) {
    // A new line is simply removed. A stored one has to remain as a DELETE mark, and a line that
    // already bears it matches neither statement and is refused.
    const bool found =
        db.execute("DELETE FROM tblInvoiceEmpty WHERE SrNo = ? AND Remarks = 'INSERT'", {srNo}) > 0 ||
        db.update("tblInvoiceEmpty", {{"Remarks", "DELETE"}}, "SrNo = ? AND Remarks = 'UPDATE'", {srNo}) > 0;
    return found ? Outcome<>() : noSuchLine;
}

void discardLines(db::Connection& db) {
    // Takes the DELETE marks along, so deletions that were not saved are forgotten too.
    db.execute("DELETE FROM tblInvoiceEmpty");
}

void addressLines(db::Connection& db, const InvoiceKey& key, const Account& party) {
    db.update("tblInvoiceEmpty", addressOf(key, party));
}

Rows stagedLines(db::Connection& db) {
    return db.rows("SELECT * FROM tblInvoiceEmpty WHERE Remarks IN ('INSERT', 'UPDATE') ORDER BY SrNo");
}

InvoiceTotals totalsOf(const Rows& lines) {
    // Price and sale tax need not add up to the net amount, which also holds further tax and CED.
    InvoiceTotals totals;
    for (const Row& line : lines) {
        totals.price += line["Price"].amount();
        totals.saleTax += line["SaleTaxPayable"].amount();
        totals.net += line["ValueIncludingTax"].amount();
    }
    return totals;
}

// Any staged line will do, since addLine and modifyLine give all of them the same header.
InvoiceHeader headerOf(const Row& line) {
    return {.key = {line["TitleName"].text(), line["InvoiceNo"].whole(), line["InvoiceDate"].date()},
            .party = {line["PartyCode"].text(), line["PartyName"].text()},
            .cedRate = line["CED"].number(),
            .dtre = line["DTRE"].text(),
            .descCode = line["DescCode"].text()};
}

// Price and tax amounts are left out because recordOf derives them again when the line is written.
InvoiceLine lineOf(const Row& line) {
    return {.termsOfSale = line["TermsOfSale"].text(),
            .description = line["Description"].text(),
            .shortDescription = line["InvoiceDesc"].text(),
            .orderNo = line["PONo"].text(),
            .challanNo = line["ChallanNo"].text(),
            .gateEntryNo = line["GateEntryNo"].text(),
            .demandNo = line["JobNo"].text(),
            .quantity = line["Quantity"].number(),
            .unit = line["Type"].text(),
            .weight = line["Weight"].number(),
            .rate = line["Rate"].number(),
            .saleTaxRate = line["RateOfSaleTax"].number(),
            .furtherTaxRate = line["FurtherTax"].number(),
            .challanLine = line["ChallanSrNo"].whole()};
}

} // namespace qorb::sales
