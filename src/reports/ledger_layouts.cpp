#include "reports/ledger_layouts.h"

#include "core/report_run.h"
#include "reports/account_layouts.h"

namespace qorb::reports {

using namespace report;
using report::Field;

namespace {

/// An opening row comes first on its day, even when it was entered after that day's vouchers.
const QStringList inOrderOfEntry{"VDate", "VoucherNo <> 0", "SrNo"};

Amount amountText(const Scope& scope, const QString& name) {
    return Amount::parse(scope.texts.value(name)).value_or(0);
}

/// The figure that every row carries, or the text object where there is no row to carry it.
Field carried(const char* column, const QString& textObject) {
    return [=](const Scope& all) {
        return all.rows.empty() ? amountText(all, textObject) : all[column].amount();
    };
}

Column voucherColumn() {
    const auto voucher = [](const Scope& row) {
        const Value number = row["VoucherNo"];
        return number.whole() == 0 ? QString() : row["VoucherType"].text() + ' ' + number.text();
    };
    return text("VOUCHER", voucher, 18);
}

// A line holds at most eleven digits, but a total or a balance brought forward sums a year of them: the
// columns hold thirteen, the sum of a hundred of the largest lines, and the balance its DR or CR besides.
Column amounts(const QString& caption, const Field& amount) {
    return money(caption, unlessZero(amount), 31).totalled();
}

Column balanceOf(const Field& change, const Field& start) {
    return runningBalance("BALANCE", change, start, 36);
}

Band contact(const Text& address, const Text& phone) {
    return {plain({{"ADDRESS", address}}, 2), plain({{"PHONE", phone}})};
}

Amount debitLessCredit(const Scope& row) {
    return row["PartyDR"].amount() - row["PartyCR"].amount();
}

/// A zero opening row, or the empty row that only carries the balance brought forward.
bool isNoEntry(const Scope& row) {
    return row["VoucherNo"].whole() == 0 && debitLessCredit(row) == 0;
}

Layout ledger(const QString& name, const Field& change, const Field& start) {
    return {
        .name = name,
        .title = "LEDGER OF ACCOUNT: [PartyNameText]",
        .subtitle = "Account [PartyCodeText]. " + periodSubtitle,
        .order = inOrderOfEntry,
        .head = {contact("[PartyAddressText]", "[PartyPhoneText]")},
        .columns = {date("DATE", "VDate", 18), voucherColumn(), text("INV #", "InvoiceNo", 15),
                    text("DESCRIPTION", "PartyDesc"), amounts("DEBIT", "PartyDR"),
                    amounts("CREDIT", "PartyCR"), balanceOf(change, start)},
        .opening = "BALANCE BROUGHT FORWARD",
        .hidesRow = isNoEntry,
        .total = "TOTAL AND CLOSING BALANCE",
    };
}

} // namespace

Layout crLedgerofAccount() {
    return ledger("crLedgerofAccount", debitLessCredit, "OpeningBalance");
}

Layout crLedgerWithSaleTax() {
    const auto change = [](const Scope& row) {
        return debitLessCredit(row) + row["SaleTaxPayable"].amount();
    };
    Layout layout = ledger("crLedgerWithSaleTax", change, "OpeningBalance");
    layout.title = "LEDGER WITH SALE TAX: [PartyNameText]";
    layout.orientation = Orientation::Landscape;
    layout.columns.insert(layout.columns.end() - 2, amounts("SALE TAX", "SaleTaxPayable"));
    return layout;
}

Layout LinkLedgerOfAccountLink() {
    // It begins at zero: the view lists the very rows that its OpeningBalance sums.
    Layout layout = ledger(ledgerLink.name, debitLessCredit, {});
    layout.title = "LEDGER OF ACCOUNT: {PartyName}";
    layout.subtitle = "Account {PartyCode}. All entries";
    layout.head = {contact("{PartyAddress}", "{PartyPhone}")};
    layout.opening = {};
    return layout;
}

Layout crAgingReport() {
    const auto voucher = [](const Scope& row) {
        return row["VoucherNo"].whole() == 0 ? "OPENING BALANCE" : row["VoucherNo"].text();
    };
    // The unpaid parts are what makes up a balance owed, so they sum to it in the very rows printed; a
    // balance that is not owed has none.
    const Field balance = [](const Scope& all) {
        return all.rows.empty() ? amountText(all, "BalanceText") : sumOf("PartyDR")(all).amount();
    };
    return {
        .name = "crAgingReport",
        .title = "AGING REPORT: [PartyNameText]",
        .subtitle = "Account [PartyCodeText]. Unpaid debits, with their age on the day of printing",
        .order = inOrderOfEntry,
        .head = {contact("[PartyAddressText]", "[PartyPhoneText]")},
        .columns = {serial(), date("DATE", "VDate", 26), text("VOUCHER / INVOICE NO", voucher),
                    quantity("DAYS", "Days"), money("UNPAID", "PartyDR", 40).totalled()},
        .foot = {summary({{"BALANCE", {balance, Format::Balance}, Weight::Large}})},
    };
}

Layout crCashBook() {
    // The rows are the other side of each voucher, so their credits are the cash that came in.
    const Field received = [](const Scope& row) { return -debitLessCredit(row); };
    const Field broughtForward = carried("Balance", "BroughtForwardText");
    const Field otherEntries = [](const Scope& all) { return amountText(all, "OtherEntriesText"); };
    const auto cashInHand = [=](const Scope& all) {
        return broughtForward(all).amount() + sumOf(received)(all).amount() + otherEntries(all).amount();
    };
    return {
        .name = "crCashBook",
        .title = "CASH BOOK",
        .subtitle = periodSubtitle,
        .orientation = Orientation::Landscape,
        // A day's receipts come before its payments, which they have paid for.
        .order = {"VDate", "VoucherType DESC", "VoucherNo", "PartyCode", "PartyBalance", "PartyDesc"},
        .columns = {date("DATE", "VDate", 18), voucherColumn(), codeColumn(), nameColumn(),
                    text("INV #", "InvoiceNo", 15), text("DESCRIPTION", "PartyDesc"),
                    amounts("RECEIVED", "PartyCR"), amounts("PAID", "PartyDR"),
                    balanceOf(received, broughtForward)},
        .opening = "CASH BROUGHT FORWARD",
        .total = "TOTAL AND CLOSING BALANCE",
        .foot = {summary({{"Entries on the cash account other than cash vouchers",
                           {unlessZero(otherEntries), Format::Balance}},
                          {"[CashNameText]", {cashInHand, Format::Balance}, Weight::Large}})},
    };
}

} // namespace qorb::reports
