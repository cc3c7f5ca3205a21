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
                    money("FURTHER TAX / CED", otherTaxes(), 22).totalled().onlyIf(hasAny(otherTaxes())),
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
    const Field withSalesTax = [](const Scope& line) {
        return line["Price"].amount() + line["SaleTaxPayable"].amount();
    };
    return {
        .name = "crSaleRegister",
        .title = "SALE REGISTER",
        .subtitle = typedPeriod,
        .orientation = Orientation::Landscape,
        .order = {"TitleName", "InvoiceDate", "InvoiceNo", "TermsOfSale", "InvoiceDesc", "Price"},
        .columns = {date("DATE", "InvoiceDate"), text("INVOICE #", "InvoiceNo", 15),
                    text("BUYER", "PartyName", 48).onceFor(invoiceKey),
                    text("SALES TAX REG. NO.", taxNumber("PartySaleTaxNo"), 29).onceFor(invoiceKey),
                    text("DESCRIPTION OF GOODS", goods), quantity("QUANTITY", "Quantity", 16),
                    quantity("WEIGHT", unlessZero("Weight"), 14).totalled().onlyIf(hasAny("Weight")),
                    rate("RATE", "Rate", 14), money("VALUE EXCL. TAX", "Price", 23).totalled(),
                    quantity("TAX %", "RateOfSaleTax", 9).centred(),
                    money("SALES TAX", "SaleTaxPayable", 21).totalled(),
                    money("VALUE WITH SALES TAX", withSalesTax, 23).totalled()},
        .groups = {{"{TitleName}", "{TitleName}", "TOTAL {TitleName}"}},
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
