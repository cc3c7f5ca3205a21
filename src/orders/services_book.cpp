/*
 * Keeps a services voucher in two places under one type and number: its own row in
 * tblOtherServices and two or three ledger lines. Adding claims a number, checks the voucher,
 * inserts the row and posts the lines. Modifying and deleting go through writeOver() with the held
 * document that loadServices() returned, and first make sure that the stored voucher lies after
 * the closing date. A modification also matches its new ledger lines with the former rows.
 * Problems come back as refusals that name the field concerned.
 */
#include "orders/services_book.h"

#include "core/closing_date_book.h"
#include "orders/document_number.h"
#include "orders/refusals.h"

#include <algorithm>

namespace qorb::orders {
namespace {

// Fits both tables, as each has these two columns. The type is bound first, then the number.
const QString isVoucher = "VoucherType = ? AND VoucherNo = ?";

NumberSeries vouchers() {
    // The condition restricts the series to vouchers of this type.
    return {"tblOtherServices", "VoucherNo", "VoucherType = ?", {servicesVoucherType}};
}

QString nameOf(qint64 number) {
    // Serves as an identity too: modifying and deleting compare this text with the name of the
    // held document. Both sides have to be built here.
    return QString("Other services voucher # %1").arg(number);
}

/// The voucher's own row and its ledger rows.
HeldDocument heldServices(db::Connection& db, qint64 number) {
    // One key finds the rows in both tables, because the ledger lines are posted under the
    // voucher's own type and number.
    const db::Parameters key{servicesVoucherType, number};
    return {db,
            nameOf(number),
            {{"tblOtherServices", isVoucher, key, "*", "ServiceDate"}, {"tblPartyBalance", isVoucher, key}}};
}

Refusal noSuchVoucher(qint64 number) {
    return {QString("Voucher # %1 not found, please enter correct voucher #").arg(number), "VoucherNo"};
}

/// `role` is "Party" or "Supplier". An unknown name leaves its code without a digit.
Refusal noSuchAccount(const QString& code, const QString& role) {
    // An unknown code such as "0417" is reported on the code field. An empty code, or one with
    // nothing but separators, is reported on the name field.
    const bool typed = std::ranges::any_of(code, [](QChar character) { return character.isDigit(); });
    return typed ? Refusal{partyCodeNotFound, role + "Code"} : Refusal{partyNameNotFound, role + "Name"};
}

/// The voucher's own row, unless its date or one of its accounts will not do.
Outcome<db::Record> checkedRecord(db::Connection& db, const ServicesVoucher& voucher, const Stamp& stamp) {
    // The order of the checks decides which refusal appears when several apply: customer, date,
    // supplier. The codes and names stored are those of the accounts found, so the row shows the
    // names as they were when it was saved.
    const std::optional<Account> customer = accountWithCode(db, voucher.customerCode);
    if (!customer)
        return noSuchAccount(voucher.customerCode, "Party");
    if (const Outcome<> open = checkAfterClosing(db, voucher.date); open.refused())
        return open.refusal();
    const std::optional<Account> supplier = accountWithCode(db, voucher.supplierCode);
    if (!supplier)
        return noSuchAccount(voucher.supplierCode, "Supplier");
    return db::Record{{"VoucherType", servicesVoucherType},
                      {"VoucherNo", voucher.number},
                      {"InvoiceNo", voucher.invoiceNo},
                      {"ServiceDate", voucher.date},
                      {"Service", voucher.description},
                      {"PartyCode", customer->code},
                      {"PartyName", customer->name},
                      {"ServiceAmount", voucher.receivable.toWhole()},
                      {"SupplierCode", supplier->code},
                      {"SupplierName", supplier->name},
                      {"SupplierAmount", voucher.payable.toWhole()},
                      {"CareOf", voucher.careOf},
                      {"UserName", stamp.userName},
                      {"Remarks", "OK"}};
}

/// The lines are the customer's, the supplier's and, unless it is zero, the margin's.
Posting postingOf(const ServicesVoucher& voucher, const Stamp& stamp) {
    Posting posting{
        .type = servicesVoucherType, .number = voucher.number, .date = voucher.date, .stamp = stamp};
    const auto add = [&](const QString& code, Amount debit, Amount credit, const QString& name = {}) {
        posting.lines.push_back({.code = code,
                                 .debit = debit,
                                 .credit = credit,
                                 .description = voucher.description,
                                 .invoiceNo = voucher.invoiceNo,
                                 .careOf = voucher.careOf,
                                 .name = name});
    };
    // takeOverRows() relies on this order: customer, supplier, margin. Debits and credits come out
    // equal. With 1000 receivable and 800 payable, the margin of 200 is credited, and 1000 stands
    // against 800 + 200. With 1200 payable the margin is -200 and is debited, so 1000 + 200 stands
    // against 1200.
    add(voucher.customerCode, voucher.receivable, 0);
    add(voucher.supplierCode, 0, voucher.payable);
    // The margin row reads the same whatever the account has been named.
    if (const Amount margin = voucher.receivable - voucher.payable; margin != 0)
        add(fixed_accounts::otherServicesIncome.code, std::max(-margin, Amount()), std::max(margin, Amount()),
            "OTHER SERVICES INCOM");
    return posting;
}

/// Each line goes on in the row that served its purpose before, which keeps its care-of name and its place
/// in the order of entry. Printed bills compute the balance before them by that order.
void takeOverRows(db::Connection& db, Posting& posting, const ServicesVoucher& stored) {
    // Type and number do not change in a modification, so the posting replaces the document of its
    // own key. The former rows are looked up by that key on the next line.
    posting.replaces = DocumentKey{posting.type, posting.number};
    Rows rows = ledgerRows(db, *posting.replaces);
    // In the order of the posting's lines, but with the codes from before the change. A line for a
    // new customer thus finds the row of the customer it replaces.
    const QStringList formerCodes{stored.customerCode, stored.supplierCode,
                                  fixed_accounts::otherServicesIncome.code};
    for (int index = 0; index < std::ssize(posting.lines); ++index) {
        const auto former = std::ranges::find(rows, formerCodes[index],
                                              [](const Row& row) { return row["PartyCode"].text(); });
        // There may be no former row, for example when the margin was zero until now. Such a line
        // keeps the values that postingOf() gave it.
        if (former == rows.end())
            continue;
        posting.lines[index].srNo = (*former)["SrNo"].whole();
        posting.lines[index].careOf = (*former)["CareOf"].text();
        // A row can be taken over once. If customer and supplier are the same account, the second
        // line gets the other row instead of the same SrNo again.
        rows.erase(former);
    }
}

/// Every voucher of the number is rewritten or deleted, so none of them may lie in the closed books.
Outcome<> checkStoredOpen(db::Connection& db, qint64 number) {
    // The earliest date stands for all rows of the number: if one lies in the closed books and
    // another after them, the change is refused. Null means that there is no such row.
    const Value earliest = db.value("SELECT MIN(ServiceDate) FROM tblOtherServices WHERE " + isVoucher,
                                    {servicesVoucherType, number});
    if (earliest.isNull())
        return noSuchVoucher(number);
    return checkStoredAfterClosing(db, {earliest.date()});
}

} // namespace

qint64 nextServicesNumber(db::Connection& db) {
    // This is a proposal for display. addServices() settles the number when it saves, and it may
    // then be a later one.
    return vouchers().next(db);
}

std::optional<ServicesVoucher> storedServices(db::Connection& db, qint64 number) {
    // If several rows share the number, the one entered first represents the voucher.
    const auto found = db.firstRow("SELECT * FROM tblOtherServices WHERE " + isVoucher + " ORDER BY SrNo",
                                   {servicesVoucherType, number});
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    return ServicesVoucher{.number = number,
                           .invoiceNo = row["InvoiceNo"].text(),
                           .date = row["ServiceDate"].date(),
                           .description = row["Service"].text(),
                           .customerCode = row["PartyCode"].text(),
                           .receivable = row["ServiceAmount"].amount(),
                           .supplierCode = row["SupplierCode"].text(),
                           .payable = row["SupplierAmount"].amount(),
                           .careOf = row["CareOf"].text()};
}

std::optional<LoadedServices> loadServices(db::Connection& db, qint64 number) {
    // Both reads happen in one snapshot. Without it, a change saved between them could leave the
    // held copy newer than the voucher shown, and that change would then be overwritten unnoticed.
    return db.snapshot([&]() -> std::optional<LoadedServices> {
        std::optional<ServicesVoucher> voucher = storedServices(db, number);
        if (!voucher)
            return std::nullopt;
        return LoadedServices{std::move(*voucher), heldServices(db, number)};
    });
}

Outcome<qint64> addServices(db::Connection& db, ServicesVoucher voucher, const Stamp& stamp) {
    // Must come first, because the row and the posting both copy the number from the voucher. The
    // parameter is taken by value so that it can be altered here.
    voucher.number = vouchers().claim(db, {.value = voucher.number, .proposed = true});
    const Outcome<db::Record> record = checkedRecord(db, voucher, stamp);
    if (record.refused())
        return record.refusal();
    db.insert("tblOtherServices", *record);
    if (const Outcome<> posted = post(db, postingOf(voucher, stamp)); posted.refused())
        return posted.refusal();
    return voucher.number;
}

Outcome<> modifyServices(db::Connection& db, const ServicesVoucher& voucher, const Stamp& stamp,
                         HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        if (Outcome<> open = checkStoredOpen(db, voucher.number); open.refused())
            return open;
        // Read before the update below, since takeOverRows() needs the account codes that the
        // voucher had until now.
        const std::optional<ServicesVoucher> stored = storedServices(db, voucher.number);
        // Loading one voucher and then entering the number of another ends here, as the held
        // document bears the name of the first.
        if (!stored || held.name() != nameOf(voucher.number))
            return noSuchVoucher(voucher.number);
        // This checks the new date, after checkStoredOpen() has checked the stored one. A voucher
        // can be moved neither out of the closed books nor into them.
        const Outcome<db::Record> checked = checkedRecord(db, voucher, stamp);
        if (checked.refused())
            return checked.refusal();
        db::Record record = *checked;
        // The entry date is added for a modification; the row that addServices() inserts does not
        // name this column.
        record.emplace_back("EntryDate", stamp.entryDate);
        db.update("tblOtherServices", record, isVoucher, {servicesVoucherType, voucher.number});

        Posting posting = postingOf(voucher, stamp);
        // Belongs between building the posting and posting it: the former ledger rows must still
        // be there to be matched.
        takeOverRows(db, posting, *stored);
        if (Outcome<> posted = post(db, posting); posted.refused())
            return posted;
        // Taken after both writes, so that the same voucher can be modified again without being
        // loaded anew.
        written = heldServices(db, voucher.number);
        return {};
    });
}

Outcome<> removeServices(db::Connection& db, qint64 number, HeldDocument& held) {
    // Nothing is left to hold after a deletion, so the document to be filled in is ignored.
    return writeOver(db, held, [&](HeldDocument&) -> Outcome<> {
        if (Outcome<> open = checkStoredOpen(db, number); open.refused())
            return open;
        if (held.name() != nameOf(number))
            return noSuchVoucher(number);
        // The voucher's row and its ledger lines go together; either one left behind would have no
        // counterpart.
        db.execute("DELETE FROM tblOtherServices WHERE " + isVoucher, {servicesVoucherType, number});
        unpost(db, {servicesVoucherType, number});
        return {};
    });
}

} // namespace qorb::orders
