#include "sales/invoice_layouts.h"

#include "sales/invoice_fields.h"

namespace qorb::sales {
namespace {

using namespace report;

Text moneySum(Field field) {
    return {sumOf(std::move(field)), Format::Money};
}

/// Empty, so that its line is left out, when there is none.
Text moneySumIfAny(Field field) {
    return {unlessZero(sumOf(std::move(field))), Format::Money};
}

/// The tax office expects the line, so it stands even where the number is not known.
Line taxNumberLine(const QString& label, Field number) {
    return {.label = label, .value = Text(taxNumber(std::move(number))), .kept = true};
}

/// What every invoice and bill shares. The subtitle tells on each page which one it belongs to.
Layout document(const QString& name, const QString& title, const QString& noun) {
    const Text numberAndDate = noun + " No. {InvoiceNo} dated {InvoiceDate:date}";
    return {.name = name,
            .title = title,
            .subtitle = [numberAndDate](
                            const Scope& all) { return all.rows.empty() ? QString() : numberAndDate(all); },
            .copyWord = "[CopyText]",
            .showsLogo = false,
            .order = {"TermsOfSale", "SrNo"},
            .ruledTable = true};
}

std::vector<Line> particulars(const QString& noun) {
    return {{noun + " No.", "{InvoiceNo}", Weight::Bold},
            {"Date", "{InvoiceDate:date}", Weight::Bold},
            {"Terms of Sale", Text(distinctOf("TermsOfSale"))}};
}

// Sales-tax invoices

Band sellerAndBuyer() {
    return {boxed("SELLER", {{{}, "[FirmNameText]", Weight::Bold},
                             {"Address", "[QTClientAddress]"},
                             {"Phone", "[QTClientPhone]"},
                             taxNumberLine("Sales Tax Reg. No.", Text("[QTClientSaleTaxNo]")),
                             taxNumberLine("NTN", Text("[QTClientNTN]"))}),
            boxed("BUYER", {{{}, "{PartyName}", Weight::Bold},
                            {"Address", "{PartyAddress}"},
                            {"Phone", "{PartyPhone}"},
                            taxNumberLine("Sales Tax Reg. No.", "PartySaleTaxNo"),
                            taxNumberLine("NTN", "PartyNTN")})};
}

enum class Variant { Plain, WithDtreAndWeight };

Band invoiceAndReferences(Variant kind) {
    std::vector<Line> invoice = particulars("Invoice");
    invoice.push_back({"Description Code", Text(distinctOf("DescCode"))});
    if (kind == Variant::WithDtreAndWeight)
        invoice.push_back({.label = "DTRE No.", .value = Text(distinctOf("DTRE")), .kept = true});
    return {
        boxed("INVOICE", invoice),
        boxed("REFERENCES", {{.label = "Purchase Order No.", .value = Text(distinctOf("PONo")), .kept = true},
                             {.label = "Challan No.", .value = Text(distinctOf("ChallanNo")), .kept = true},
                             {"Gate Entry No.", Text(distinctOf("GateEntryNo"))},
                             {"Demand No.", Text(distinctOf("JobNo"))}})};
}

/// A line's amounts are whole numbers; printing them without decimals leaves room for its description.
Column wholeAmount(const QString& caption, Field field, double width) {
    return quantity(caption, std::move(field), width).totalled();
}

std::vector<Column> taxColumns(Variant kind) {
    // Sized for the largest line: a rate of 999,999.00 (all that its box takes), amounts of eleven digits,
    // which the ledger holds, and a quantity and a weight of as many.
    return {serial("SR #", 7),
            text("DESCRIPTION OF GOODS", "Description"),
            quantity("QUANTITY", "Quantity", 19.5),
            text("UNIT", "Type", 10).centred(),
            quantity("WEIGHT KG", "Weight", 22.5).totalled().onlyIf([kind](const Scope&) {
                return kind == Variant::WithDtreAndWeight;
            }),
            rate("RATE", "Rate", 14.5),
            wholeAmount("VALUE EXCL. TAX", "Price", 19.5),
            quantity("TAX %", "RateOfSaleTax", 9).centred(),
            wholeAmount("SALES TAX", "SaleTaxPayable", 19.5),
            wholeAmount("FURTHER TAX / CED", otherTaxes(), 19.5).onlyIf(hasAny(otherTaxes())),
            wholeAmount("VALUE INCL. TAX", "ValueIncludingTax", 19.5)};
}

Layout taxInvoice(const QString& name, const QString& title, Variant kind) {
    Layout layout = document(name, title, "Invoice");
    layout.head = {sellerAndBuyer(), invoiceAndReferences(kind)};
    layout.columns = taxColumns(kind);
    // Ten columns of figures beside the description, each of the largest that it shows.
    layout.typeSize = 24;
    layout.foot = {
        {plain({{{}, "[BlankText1]"}, {{}, "[BlankText2]"}}),
         figures({{"Value excluding tax", moneySum("Price")},
                  {"Sales tax", moneySum("SaleTaxPayable")},
                  {"Further tax", moneySumIfAny(furtherTax())},
                  {"CED", moneySumIfAny(ced())},
                  {"NET AMOUNT", moneySum("ValueIncludingTax"), Weight::Large}})},
        {plain({}),
         {.lines = {{{}, "[StampText]"}, {{}, "For [FirmNameText]"}}, .look = Panel::Look::Signature}},
    };
    return layout;
}

// Invoices and bills

Layout bill(const QString& name, const QString& title, const QString& noun,
            const std::vector<Line>& account = {}) {
    std::vector<Line> details = particulars(noun);
    details.push_back({"Gate Entry No.", Text(distinctOf("GateEntryNo"))});
    std::vector<Line> totals{
        {"Amount", moneySum("Price")},
        {"Sales tax", moneySumIfAny("SaleTaxPayable")},
        {"Further tax / CED", moneySumIfAny(otherTaxes())},
        {"NET AMOUNT", moneySum("ValueIncludingTax"), account.empty() ? Weight::Large : Weight::Bold}};
    totals.insert(totals.end(), account.begin(), account.end());

    Layout layout = document(name, title, noun);
    layout.head = {
        {boxed("CUSTOMER",
               {{{}, "{PartyName}", Weight::Bold}, {{}, "{PartyDesc}"}, {"Account", "{PartyCode}"}}),
         boxed(noun.toUpper(), details)}};
    layout.columns = {serial(), text("DESCRIPTION", "Description"),
                      // A customer's order number has no blanks to wrap at; the box takes twenty characters,
                      // as wide as twenty digits.
                      text("P.O. #", "PONo", 35), text("CHALLAN #", "ChallanNo", 19),
                      quantity("QUANTITY", "Quantity", 23), rate("RATE", "Rate", 18),
                      money("AMOUNT", "Price").totalled()};
    layout.foot = {summary(totals), signatures({"RECEIVED BY", "For [QTClientName]"})};
    return layout;
}

} // namespace

Layout crSalesTaxInvoice() {
    return taxInvoice("crSalesTaxInvoice", "SALES TAX INVOICE", Variant::Plain);
}

Layout crSalesTaxInvoiceDW() {
    return taxInvoice("crSalesTaxInvoiceDW", "SALES TAX INVOICE", Variant::WithDtreAndWeight);
}

Layout crInvoiceWithSalesTax() {
    return taxInvoice("crInvoiceWithSalesTax", "INVOICE WITH SALES TAX", Variant::Plain);
}

Layout crInvoice() {
    return bill("crInvoice", "INVOICE", "Invoice");
}

Layout crInvoiceWithBalance() {
    const Field balanceNow = [](const Scope& all) {
        return all["Balance"].amount() + sumOf("ValueIncludingTax")(all).amount();
    };
    return bill("crInvoiceWithBalance", "INVOICE", "Invoice",
                {{"Previous balance", "{Balance:balance}"},
                 {"TOTAL BALANCE", {balanceNow, Format::Balance}, Weight::Large}});
}

Layout crBill() {
    return bill("crBill", "BILL", "Bill");
}

} // namespace qorb::sales
