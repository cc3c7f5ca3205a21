#include "sales/register_layouts.h"

#include "sales/invoice_fields.h"

namespace qorb::sales {
namespace {

using namespace report;

const QString typedPeriod = "From [txtDateFrom] to [txtDateTo]";
/// Tells one invoice from another.
const QString invoiceKey = "{InvoiceNo} {TitleName}";

} // namespace

Layout crClientDetail() {
    return {
        .name = "crClientDetail",
        .title = "CLIENT DETAIL",
        .subtitle = "[PartyText]\nFrom [DateFromText] to [DateToText]",
        .orientation = Orientation::Landscape,
        .order = {"InvoiceDate", "TitleName", "InvoiceNo", "SrNo"},
        .columns = {text("DESCRIPTION", "Description"), text("P.O. #", "PONo", 34),
                    text("CHALLAN #", "ChallanNo", 20), quantity("QUANTITY", "Quantity"),
                    rate("RATE", "Rate"), money("VALUE EXCL. TAX", "Price").totalled(),
                    money("SALES TAX", "SaleTaxPayable").totalled(),
                    money("FURTHER TAX / CED", otherTaxes()).totalled().onlyIf(hasAny(otherTaxes())),
                    money("VALUE INCL. TAX", "ValueIncludingTax").totalled()},
        .groups = {{invoiceKey, "Invoice No. {InvoiceNo} dated {InvoiceDate:date}    {TitleName}",
                    "INVOICE TOTAL"}},
    };
}

Layout crSaleRegister() {
    const Field goods = [](const Scope& line) {
        QStringList words{line["TermsOfSale"].text(), line["InvoiceDesc"].text()};
        words.removeAll(QString());
        return words.join(": ");
    };
    // The buyer heads the invoice's lines, so that a page it runs on to names the buyer again.
    const Text invoice = "Invoice No. {InvoiceNo} dated {InvoiceDate:date}    {PartyName}";
    const Text taxNo(taxNumber("PartySaleTaxNo"));
    const auto heading = [invoice, taxNo](const Scope& lines) {
        const QString number = taxNo(lines);
        return invoice(lines) + (number.isEmpty() ? QString() : "    Sales Tax Reg. No. " + number);
    };
    const auto totalOfSeveral = [](const Scope& lines) {
        return lines.rows.size() > 1 ? QString("INVOICE TOTAL") : QString();
    };
    return {
        .name = "crSaleRegister",
        .title = "SALE REGISTER",
        .subtitle = typedPeriod,
        .orientation = Orientation::Landscape,
        .order = {"TitleName", "InvoiceDate", "InvoiceNo", "TermsOfSale", "InvoiceDesc", "Price"},
        // What the invoices charged in all, as their net amounts and the ledger hold it.
        .columns = {text("DESCRIPTION OF GOODS", goods), quantity("QUANTITY", "Quantity", 24),
                    quantity("WEIGHT", unlessZero("Weight"), 22)
                        .totalled(unlessZero(sumOf("Weight")))
                        .onlyIf(hasAny("Weight")),
                    rate("RATE", "Rate", 20), money("VALUE EXCL. TAX", "Price", 32).totalled(),
                    quantity("TAX %", "RateOfSaleTax", 11).centred(),
                    money("SALES TAX", "SaleTaxPayable", 30).totalled(),
                    money("FURTHER TAX / CED", otherTaxes(), 30).totalled().onlyIf(hasAny(otherTaxes())),
                    money("VALUE INCL. TAX", "ValueIncludingTax", 32).totalled()},
        .groups = {{"{TitleName}", "{TitleName}", "TOTAL {TitleName}"},
                   {.key = invoiceKey, .heading = heading, .total = totalOfSeveral}},
        .total = "GRAND TOTAL",
    };
}

Layout crSaleRegisterSummary() {
    const Field taxes = [](const Scope& invoice) {
        return invoice["ValueIncludingTax"].amount() - invoice["Price"].amount();
    };
    const Field status = [](const Scope& invoice) {
        return invoice["Status"].text().isEmpty() ? "PENDING" : "PAID";
    };
    return {
        .name = "crSaleRegisterSummary",
        .title = "SALE REGISTER SUMMARY",
        .subtitle = "{TitleName}\n" + typedPeriod,
        .orientation = Orientation::Landscape,
        .order = {"TitleName", "InvoiceDate", "InvoiceNo", "ChallanNo", "TermsOfSale", "Status"},
        .columns = {date("DATE", "InvoiceDate"), text("INVOICE #", "InvoiceNo", 18),
                    text("BUYER", "PartyName"), text("CHALLAN #", "ChallanNo", 20),
                    text("GOODS", "TermsOfSale", 42), text("STATUS", status, 18),
                    money("VALUE EXCL. TAX", "Price").totalled(), money("TAXES", taxes).totalled(),
                    money("VALUE INCL. TAX", "ValueIncludingTax").totalled()},
    };
}

Layout crSaleSummary() {
    return {
        .name = "crSaleSummary",
        .title = "SALE SUMMARY",
        .subtitle = "[MonthText]",
        .order = {"PartyName", "PartyCode"},
        .columns = {serial(), text("CODE", "PartyCode", 19), text("BUYER", "PartyName"),
                    text("SALES TAX REG. NO.", taxNumber("PartySaleTaxNo"), 34),
                    quantity("INVOICE LINES", "TotalInvoiceNo", 17).totalled(),
                    money("SALES TAX", "SaleTaxPayable").totalled()},
    };
}

} // namespace qorb::sales
