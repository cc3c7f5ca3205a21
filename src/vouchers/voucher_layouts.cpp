/*
 * Builds the voucher, cheque and bill reports as plain layout data: columns, sort order, heads,
 * groups and totals. A cell is given as a field name, as a template with fields in braces, or as a
 * function of a Scope, which stands for one row or for a larger part of the report. The small
 * functions ahead of the layouts derive such values, and no data is read while a layout is being
 * built.
 */
#include "vouchers/voucher_layouts.h"

#include "core/report_run.h"
#include "vouchers/bill_status_book.h"
#include "vouchers/cheque_book.h"

namespace qorb::vouchers {

using namespace report;

namespace {

Value voucherTitle(const Scope& scope) {
    static const QMap<QString, QString> titles{
        {"JV", "JOURNAL VOUCHER"},   {"CP", "CASH PAID VOUCHER"},     {"CR", "CASH RECEIVED VOUCHER"},
        {"BP", "BANK PAID VOUCHER"}, {"BR", "BANK RECEIVED VOUCHER"},
    };
    // "CP" gives "CASH PAID VOUCHER"; a type that the table lacks falls back to the plain
    // "VOUCHER".
    return titles.value(scope["VoucherType"].text(), "VOUCHER");
}

/// The larger side, since a cash voucher is printed without its cash line.
Value voucherAmount(const Scope& scope) {
    // With debits of 500 and credits of 0 this gives 500; where both sides are equal, either one
    // serves.
    return std::max(sumOf("PartyDR")(scope).amount(), sumOf("PartyCR")(scope).amount());
}

/// The sum of the column over the rows that have the status.
Text totalWithStatus(const QString& column, const QString& status) {
    // Captured by copy, because the returned text keeps this function and calls it after column
    // and status have gone out of scope.
    const auto amount = [=](const Scope& row) {
        // A row of another status gives an empty value instead of its amount: with 100 settled and
        // 40 waiting, the settled total is 100.
        return row["Status"].text() == status ? row[column] : Value();
    };
    return {sumOf(amount), Format::Money};
}

/// A line holds at most eleven digits, as the ledger does; the column holds the total of a hundred of them.
Column totalledAmount(const QString& caption, const report::Field& amount) {
    // A hundred times eleven nines is 9,999,999,999,900, so the width has to take thirteen digits
    // before the decimals.
    return money(caption, amount, 31).totalled();
}

Value billStatus(const Scope& bill) {
    // A status other than billPaid is shown as pending, even an empty one.
    return bill["Status"].text() == billPaid ? "PAID" : "PENDING";
}

} // namespace

Layout crSingleVoucher() {
    // PartyCR leads the order, so the debit lines, whose credit is zero, come ahead of the credit
    // lines.
    return {
        .name = "crSingleVoucher",
        .title = voucherTitle,
        // On every page, so that a long voucher's later pages say whose lines they hold.
        .subtitle =
            [](const Scope& voucher) {
                // Without rows there is no type, number or date to fill the template with.
                return voucher.rows.empty()
                           ? QString()
                           : Text("{VoucherType} voucher # {VoucherNo} dated {VDate:date}")(voucher);
            },
        // Equal lines in the order they were entered, which neither engine keeps by itself.
        .order = {"PartyCR", "PartyCode", "PartyDR", "SrNo"},
        .head = {{boxed("VOUCHER TYPE", {{{}, "{VoucherType}", Weight::Bold}}),
                  boxed("VOUCHER #", {{{}, "{VoucherNo}", Weight::Bold}}),
                  boxed("DATE", {{{}, "{VDate:date}", Weight::Bold}})}},
        .columns = {serial(), text("A/C CODE", "PartyCode", 20), text("A/C NAME", "PartyName"),
                    text("DESCRIPTION", "PartyDesc"),
                    // Wide enough for sixty lines of the largest amount that a line takes.
                    money("DEBIT", unlessZero("PartyDR"), 33).totalled(),
                    money("CREDIT", unlessZero("PartyCR"), 33).totalled()},
        .ruledTable = true,
        .foot = {summary({{"VOUCHER AMOUNT", {voucherAmount, Format::Money}, Weight::Large}}),
                 signatures({"PREPARED BY", "CHECKED BY", "APPROVED BY", "RECEIVED BY"})},
    };
}

Layout crVoucherListing() {
    // VDate must stay first in the order, since the rows are grouped by it: a day's rows have to
    // stand together to share one total.
    return {
        .name = "crVoucherListing",
        .title = "[TitleText]",
        .subtitle = periodSubtitle,
        .orientation = Orientation::Landscape,
        .order = {"VDate", "VoucherType", "VoucherNo", "SrNo"},
        .columns = {date("DATE", "VDate"), text("VOUCHER", Text("{VoucherType} {VoucherNo}"), 19),
                    text("INV #", "InvoiceNo", 15), text("A/C CODE", "PartyCode", 19),
                    text("A/C NAME", "PartyName"), text("DESCRIPTION", "PartyDesc"),
                    date("ENTERED", "EntryDate"), text("BY", "UserName", 28),
                    totalledAmount("DEBIT", unlessZero("PartyDR")),
                    totalledAmount("CREDIT", unlessZero("PartyCR"))},
        .groups = {{.key = "{VDate}", .total = "TOTAL OF {VDate:date}"}},
    };
}

Layout crPostDatedCheque() {
    // The foot splits the amounts by status, while the total of the AMOUNT column takes in both
    // kinds.
    return {
        .name = "crPostDatedCheque",
        .title = "POST DATED CHEQUE",
        .orientation = Orientation::Landscape,
        .order = {"VDate", "ChequeDate", "PartyName"},
        .columns = {serial(), date("RECEIVED", "VDate"), date("CHEQUE DATE", "ChequeDate", 25),
                    text("PARTY NAME", "PartyName"), text("BANK NAME", "BankName"),
                    text("DESCRIPTION", "Description"), date("ENTERED", "EntryDate"),
                    text("STATUS", "Status", 23), totalledAmount("AMOUNT", "Amount")},
        .foot = {summary({{"Posted", totalWithStatus("Amount", chequeSettled)},
                          {"STILL POST DATED", totalWithStatus("Amount", chequeWaiting), Weight::Bold}})},
    };
}

Layout crBillWisePayment() {
    // TitleName leads the order because it is also the group key. Names in square brackets are
    // text objects set for the whole report; names in braces are fields of the rows.
    return {
        .name = "crBillWisePayment",
        .title = "[TitleText]",
        .subtitle = periodSubtitle,
        .order = {"TitleName", "InvoiceDate", "InvoiceNo"},
        .head = {{boxed("PARTY",
                        {{{}, "[PartyNameText]", Weight::Bold}, {"Party code", "[PartyCodeText]"}})}},
        .columns = {text("INVOICE #", "InvoiceNo", 20), date("DATE", "InvoiceDate"),
                    text("CHALLAN #", "ChallanNo", 22), text("DESCRIPTION", "TermsOfSale"),
                    text("STATUS", billStatus, 18), totalledAmount("EXCL. TAX", "Price"),
                    totalledAmount("INCL. TAX", "ValueIncludingTax")},
        .groups = {{"{TitleName}", "{TitleName}", "TOTAL OF {TitleName}"}},
        .foot = {summary({{"Paid", totalWithStatus("ValueIncludingTax", billPaid)},
                          {"PENDING", totalWithStatus("ValueIncludingTax", billPending), Weight::Bold}})},
    };
}

} // namespace qorb::vouchers
