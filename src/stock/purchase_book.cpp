/*
 * Stores suppliers' bill lines in tblPurchaseStock and keeps the ledger rows of their vouchers in
 * step with them. Adding, modifying and deleting go through writeOver with the copy the caller
 * holds: one line is changed, postBill reads the voucher's lines back and posts them, and a fresh
 * copy is put in the hold. Adding and modifying also spread the header over all lines of the
 * voucher before posting, since it is stored on every line and read from the first. The window's
 * goods total and the posting both come from billTotals, so they reach the same sums.
 */
#include "stock/purchase_book.h"

#include <algorithm>

namespace qorb::stock {
namespace {

const QString purchaseType = "PS";
const QString ofVoucher = "VoucherType = 'PS' AND VoucherNo = ?";
/// The width of the ledger's description.
constexpr qsizetype longestDescription = 4000;

// The order matters to the callers: the first line supplies the header, and the ledger description
// lists the goods in this order.
Rows linesOfVoucher(db::Connection& db, qint64 voucherNo) {
    return db.rows("SELECT * FROM tblPurchaseStock WHERE " + ofVoucher + " ORDER BY SrNo", {voucherNo});
}

Bill billOf(const Row& line) {
    return {.voucher = {.number = line["VoucherNo"].whole(), .date = line["VDate"].date()},
            .billNo = line["BillNo"].text(),
            .accounts = {line["PartyName"].text(), line["PurchaseName"].text()},
            .freight = line["Freight"].amount(),
            .taxPercent = line["SaleTax"].number()};
}

// Holds only what belongs to the line itself. The header columns come from writeHeaderAndPost, and
// addBillLine adds the voucher and record numbers, so modifying a line with this record leaves its
// record number alone.
db::Record recordOf(const BillLine& line, const Stamp& stamp) {
    const std::optional<Amount> amount = lineAmount(line.quantity, line.rate);
    if (!amount) // the window refuses it first, naming its box
        throw Failure("The amount is too large");
    return {{"ItemDesc", line.description}, {"Weight", line.weight},       {"Quantity", line.quantity},
            {"UnitType", line.unitType},    {"UnitRate", line.rate},       {"Amount", amount->toWhole()},
            {"UserName", stamp.userName},   {"EntryDate", stamp.entryDate}};
}

/// A text too long for the ledger ends in dots: the bill has it in full.
QString fittedToLedger(const QString& text) {
    if (text.size() <= longestDescription)
        return text;
    // Cutting at 3997 leaves room for three dots. If the unit there is the second half of a
    // surrogate pair, the cut moves to 3996, so that no half character is left behind.
    const qsizetype end = longestDescription - 3;
    return text.left(text[end].isLowSurrogate() ? end - 1 : end) + "...";
}

struct PostingDescriptions {
    QString PurchaseDesc;
    QString FreightDesc;
};

/// "PURCHASE ART PAPER 23X36+ BOARD +", and the same list after "FREIGHT".
PostingDescriptions BuildPostingDescriptions(const Rows& lines) {
    QString goods;
    for (const Row& line : lines)
        goods += ' ' + line["ItemDesc"].text() + ' ' + line["Weight"].text() + '+';
    return {fittedToLedger("PURCHASE" + goods), fittedToLedger("FREIGHT" + goods)};
}

/// A bill has at most one debit, one credit for freight and one other credit.
bool goesOnIn(const LedgerLine& line, const Row& posted) {
    // Within one bill the side and the leading word are enough to tell the rows apart, though both
    // credits go to the supplier's account. Amounts and account codes are not compared, so a row
    // is still recognised after either has changed.
    return (line.debit != 0) == (posted["PartyDR"].amount() != 0) &&
           line.description.startsWith("FREIGHT") == posted["PartyDesc"].text().startsWith("FREIGHT");
}

/// Brings the voucher's ledger rows into line with what is stored. A row that is new takes `recordNo`.
Outcome<> postBill(db::Connection& db, qint64 voucherNo, qint64 recordNo, const Poster& poster) {
    const DocumentKey key{purchaseType, voucherNo};
    const Rows lines = linesOfVoucher(db, voucherNo);
    if (lines.empty()) {
        unpost(db, key);
        return {};
    }
    const Bill bill = billOf(lines.front());
    const Outcome<AccountPair> accounts = accountsNamed(db, bill.accounts);
    if (accounts.refused())
        return accounts.refusal();

    const BillTotals totals = billTotals(lines);
    const auto [PurchaseDesc, FreightDesc] = BuildPostingDescriptions(lines);
    // The debit equals the credits: goods of 1000, tax of 170 and freight of 50 credit the
    // supplier with 1170 and 50, and debit the purchase account with 1220. Freight has a row of
    // its own because its description differs.
    std::vector<LedgerLine> entries{{accounts->party.code, 0, totals.SupplierCredit(), PurchaseDesc},
                                    {accounts->party.code, 0, totals.freight, FreightDesc},
                                    {accounts->purchase.code, totals.net(), 0, PurchaseDesc}};
    // A bill without freight gets no freight row. This comes before the matching, so an old
    // freight row finds no partner below.
    std::erase_if(entries, [](const LedgerLine& entry) { return entry.debit == 0 && entry.credit == 0; });

    const Rows posted = ledgerRows(db, key);
    for (LedgerLine& entry : entries) {
        entry.invoiceNo = bill.billNo;
        entry.recordNo = recordNo;
        const auto old = std::ranges::find_if(posted, [&](const Row& row) { return goesOnIn(entry, row); });
        if (old != posted.end()) {
            entry.srNo = (*old)["SrNo"].whole();
            entry.recordNo = (*old)["RecordNo"].whole();
            entry.careOf = poster.careOf;
        }
    }
    return post(db, {.type = purchaseType,
                     .number = voucherNo,
                     .date = bill.voucher.date,
                     .lines = entries,
                     .stamp = poster.stamp,
                     .replaces = key});
}

Outcome<> writeHeaderAndPost(db::Connection& db, const Bill& bill, qint64 recordNo, const Poster& poster) {
    const Outcome<AccountPair> accounts = accountsNamed(db, bill.accounts);
    if (accounts.refused())
        return accounts.refusal();
    // Written before postBill, which reads the header back from the stored lines. The names go in
    // as the accounts have them rather than as typed, and every line of the voucher gets the same
    // header.
    db.update("tblPurchaseStock",
              {{"BillNo", bill.billNo},
               {"VDate", bill.voucher.date},
               {"PartyName", accounts->party.name},
               {"PurchaseName", accounts->purchase.name},
               {"Freight", bill.freight.toWhole()},
               {"SaleTax", bill.taxPercent}},
              ofVoucher, {bill.voucher.number});
    return postBill(db, bill.voucher.number, recordNo, poster);
}

/// The header on screen goes onto every line of the voucher, so a line of another supplier would carry the
/// whole bill and its ledger rows over to that supplier.
Outcome<> checkSupplierOf(db::Connection& db, const Bill& bill) {
    const std::optional<Bill> stored = storedBill(db, bill.voucher.number);
    if (!stored)
        return {};
    // The typed name is looked up first, so the account's own spelling is compared with the stored
    // one. A name that belongs to no account is refused in the same way as another supplier's.
    const std::optional<Account> supplier = accountNamed(db, bill.accounts.party);
    if (supplier && supplier->name.compare(stored->accounts.party, Qt::CaseInsensitive) == 0)
        return {};
    return Refusal{QString("Purchase stock voucher # %1 is %2's, please enter another number")
                       .arg(bill.voucher.number)
                       .arg(stored->accounts.party),
                   "VoucherNo"};
}

} // namespace

std::optional<Amount> lineAmount(double quantity, double rate) {
    return Amount::storable(roundHalfEven(quantity * rate));
}

BillTotals billTotals(Amount goods, double taxPercent, Amount freight) {
    return {goods, Amount::fromDouble(roundHalfEven(taxPercent * goods.toDouble() / 100)), freight};
}

BillTotals billTotals(std::span<const Row> lines) {
    if (lines.empty())
        return {};
    Amount goods;
    for (const Row& line : lines)
        goods += line["Amount"].amount();
    // Tax rate and freight are taken once, from the first line. Adding them up over the lines
    // would charge the freight again for each line.
    return billTotals(goods, lines.front()["SaleTax"].number(), lines.front()["Freight"].amount());
}

// Reserves nothing: two windows may be offered the same number, which addBillLine settles when it
// saves. Removing the highest voucher makes its number available again.
qint64 nextPurchaseNo(db::Connection& db) {
    return db.value("SELECT MAX(VoucherNo) FROM tblPurchaseStock WHERE VoucherType = 'PS'").whole() + 1;
}

qint64 nextPurchaseRecordNo(db::Connection& db) {
    return db.value("SELECT MAX(RecordNo) FROM tblPurchaseStock WHERE VoucherType = 'PS'").whole() + 1;
}

std::optional<Amount> storedGoods(db::Connection& db, qint64 voucherNo) {
    const Rows lines = linesOfVoucher(db, voucherNo);
    return lines.empty() ? std::nullopt : std::optional(billTotals(lines).goods);
}

std::optional<Bill> storedBill(db::Connection& db, qint64 voucherNo) {
    const Rows lines = linesOfVoucher(db, voucherNo);
    return lines.empty() ? std::nullopt : std::optional(billOf(lines.front()));
}

Rows linesWithBillNo(db::Connection& db, const QString& billNo) {
    return db.rows("SELECT SrNo, RecordNo, Weight, ItemDesc, Quantity, UnitRate, PartyName "
                   "FROM tblPurchaseStock WHERE VoucherType = 'PS' AND BillNo = ? ORDER BY RecordNo",
                   {billNo});
}

std::optional<StoredBillLine> storedBillLine(db::Connection& db, qint64 srNo) {
    const std::optional<Row> found = db.firstRow("SELECT * FROM tblPurchaseStock WHERE SrNo = ?", {srNo});
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    return StoredBillLine{.bill = billOf(row),
                          .line = {.description = row["ItemDesc"].text(),
                                   .weight = row["Weight"].text(),
                                   .quantity = row["Quantity"].number(),
                                   .unitType = row["UnitType"].text(),
                                   .rate = row["UnitRate"].number()},
                          .recordNo = row["RecordNo"].whole(),
                          .amount = row["Amount"].amount()};
}

HeldDocument heldPurchase(db::Connection& db, qint64 voucherNo) {
    return {db,
            QString("Purchase stock voucher # %1").arg(voucherNo),
            {{"tblPurchaseStock", ofVoucher, {voucherNo}}, {"tblPartyBalance", ofVoucher, {voucherNo}}}};
}

std::optional<LoadedBill> loadBill(db::Connection& db, qint64 voucherNo) {
    // One snapshot spans both reads. Otherwise a change between them could leave a newer copy in
    // the hold than the header on screen, and a later write would not notice.
    return db.snapshot([&]() -> std::optional<LoadedBill> {
        std::optional<Bill> bill = storedBill(db, voucherNo);
        if (!bill)
            return std::nullopt;
        return LoadedBill{*bill, heldPurchase(db, voucherNo)};
    });
}

std::optional<PickedBillLine> pickBillLine(db::Connection& db, qint64 srNo) {
    return db.snapshot([&]() -> std::optional<PickedBillLine> {
        std::optional<StoredBillLine> stored = storedBillLine(db, srNo);
        if (!stored)
            return std::nullopt;
        return PickedBillLine{*stored, heldPurchase(db, stored->bill.voucher.number)};
    });
}

Outcome<qint64> addBillLine(db::Connection& db, const Bill& bill, const BillLine& line, const Poster& poster,
                            HeldDocument& held) {
    // The number of a new voucher was free, and it moves on when it has been taken: nothing is held.
    if (bill.voucher.isNew)
        held = {};
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<qint64> {
        // The number may have been taken since it was shown. If 42 was offered, now has lines and
        // is the highest, the line goes in under 43 as a bill of its own.
        Bill saved = bill;
        if (bill.voucher.isNew && storedBill(db, bill.voucher.number))
            saved.voucher.number = nextPurchaseNo(db);
        if (bill.voucher.isTyped) {
            if (Outcome<> ours = checkSupplierOf(db, bill); ours.refused())
                return ours.refusal();
        }

        const qint64 recordNo = nextPurchaseRecordNo(db);
        db::Record record = recordOf(line, poster.stamp);
        record.insert(
            record.end(),
            {{"VoucherType", purchaseType}, {"VoucherNo", saved.voucher.number}, {"RecordNo", recordNo}});
        // The row goes in without its header columns. writeHeaderAndPost fills them by voucher
        // type and number, so these two must already be in the record.
        db.insert("tblPurchaseStock", record);

        if (const Outcome<> posted = writeHeaderAndPost(db, saved, recordNo, poster); posted.refused())
            return posted.refusal();
        written = heldPurchase(db, saved.voucher.number);
        return saved.voucher.number;
    });
}

Outcome<> modifyBillLine(db::Connection& db, qint64 srNo, const Bill& bill, const BillLine& line,
                         const Poster& poster, HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        const std::optional<StoredBillLine> stored = storedBillLine(db, srNo);
        // The line must still belong to the voucher on screen, or the header would be written to
        // one voucher and the line to another.
        if (!stored || stored->bill.voucher.number != bill.voucher.number)
            return lineNotFound;
        db.update("tblPurchaseStock", recordOf(line, poster.stamp), "SrNo = ?", {srNo});
        if (Outcome<> posted = writeHeaderAndPost(db, bill, stored->recordNo, poster); posted.refused())
            return posted;
        written = heldPurchase(db, bill.voucher.number);
        return {};
    });
}

Outcome<> deleteBillLine(db::Connection& db, qint64 srNo, const Bill& bill, const Poster& poster,
                         HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        // The line is read before it is deleted, as its record number is needed for any ledger row
        // that is new. The bill and voucher numbers in the delete condition make a mismatch remove
        // nothing, which is then reported as a line not found.
        const std::optional<StoredBillLine> stored = storedBillLine(db, srNo);
        if (!stored ||
            db.execute("DELETE FROM tblPurchaseStock WHERE SrNo = ? AND BillNo = ? AND " + ofVoucher,
                       {srNo, bill.billNo, bill.voucher.number}) == 0)
            return lineNotFound;
        // Posted directly, without writeHeaderAndPost, so a header typed over on screen does not
        // reach the remaining lines.
        if (Outcome<> posted = postBill(db, bill.voucher.number, stored->recordNo, poster); posted.refused())
            return posted;
        written = heldPurchase(db, bill.voucher.number);
        return {};
    });
}

} // namespace qorb::stock
