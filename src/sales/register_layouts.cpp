#include "sales/register_layouts.h"

#include "sales/invoice_fields.h"

namespace qorb::sales {
namespace {

using namespace report;

const QString typedPeriod = "From [txtDateFrom] to [txtDateTo]";
/// Tells one invoice from another.
const QString invoiceKey = "{InvoiceNo} {TitleName}";

/// Holds the total of a year of invoices of the largest net amount that the ledger holds, one each working
/// day: fourteen digits.
Column yearsMoney(const QString& caption, Field field) {
    return money(caption, std::move(field), 32.5).totalled();
}

} // namespace

Layout crClientDetail() {
    return {
        .name = "crClientDetail",
        .title = "CLIENT DETAIL",
        .subtitle = "[PartyText]\nFrom [DateFromText] to [DateToText]",
        .orientation = Orientation::Landscape,
        .order = {"InvoiceDate", "TitleName", "InvoiceNo", "SrNo"},
        // A customer's order number has no blanks to wrap at; the box takes twenty characters, as wide as
        // twenty digits.
        .columns = {text("DESCRIPTION", "Description"), text("P.O. #", "PONo", 35),
                    text("CHALLAN #", "ChallanNo", 20), quantity("QUANTITY", "Quantity", 23),
                    rate("RATE", "Rate"), yearsMoney("VALUE EXCL. TAX", "Price"),
                    yearsMoney("SALES TAX", "SaleTaxPayable"),
                    yearsMoney("FURTHER TAX / CED", otherTaxes()).onlyIf(hasAny(otherTaxes())),
                    yearsMoney("VALUE INCL. TAX", "ValueIncludingTax")},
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
                    // A year's weight, with its decimals, as wide as a year's amount.
                    quantity("WEIGHT", unlessZero("Weight"), 32.5)
                        .totalled(unlessZero(sumOf("Weight")))
                        .onlyIf(hasAny("Weight")),
                    rate("RATE", "Rate", 18), yearsMoney("VALUE EXCL. TAX", "Price"),
                    quantity("TAX %", "RateOfSaleTax", 11).centred(),
                    yearsMoney("SALES TAX", "SaleTaxPayable"),
                    yearsMoney("FURTHER TAX / CED", otherTaxes()).onlyIf(hasAny(otherTaxes())),
                    yearsMoney("VALUE INCL. TAX", "ValueIncludingTax")},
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
                    yearsMoney("VALUE EXCL. TAX", "Price"), yearsMoney("TAXES", taxes),
                    yearsMoney("VALUE INCL. TAX", "ValueIncludingTax")},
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
                    yearsMoney("SALES TAX", "SaleTaxPayable")},
    };
}

} // namespace qorb::sales
