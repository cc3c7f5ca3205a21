/*
 * Moves an invoice between its stored lines in tblInvoice and the work table tblInvoiceEmpty, and
 * keeps its ledger rows in step. Loading stages the stored lines under their own SrNo, marked
 * UPDATE in Remarks; on saving, Remarks decides whether a line is inserted, updated or deleted.
 * Saving checks sum, party and number first, then posts, then writes the lines. The work table is
 * emptied last, since both the posting text and the stored lines are read from it.
 */
#include "sales/invoice_book.h"

#include "core/ledger.h"
#include "sales/pick_list_book.h"

namespace qorb::sales {
namespace {

/// What a staged line and a stored one have in common, but for CED: that is text in one and a number in
/// the other.
const QString lineColumns =
    "TermsOfSale, InvoiceNo, InvoiceDate, PartyCode, PartyName, Description, PONo, Quantity, Rate, Price, "
    "RateOfSaleTax, SaleTaxPayable, ValueIncludingTax, ChallanNo, GateEntryNo, Type, TitleName, JobNo, "
    "InvoiceDesc, DTRE, Weight, FurtherTax, DescCode, ChallanSrNo";
// CED stands last so that the list lines up with selectStaged, whose values are matched to it by
// position.
const QString storedColumns = lineColumns + ", CED";
const QString selectStaged = "SELECT " + lineColumns + ", CAST(CED AS double precision) FROM tblInvoiceEmpty";

// The placeholders take their values in the order of valuesOf: title, number, date.
const QString hasKey = "TitleName = ? AND InvoiceNo = ? AND InvoiceDate = ?";

db::Parameters valuesOf(const InvoiceKey& key) {
    return {key.title, key.number, key.date};
}

/// The voucher window can move the rows to another day, so the date counts only where it tells two invoices
/// apart.
DocumentKey ledgerKeyOf(db::Connection& db, const InvoiceKey& key) {
    // With number 12 stored on 1 March and on 5 March, the key carries the date; stored on one day
    // alone, it carries none and finds the ledger rows on whatever day they are.
    const bool sharesNumber = db.exists(
        "SELECT 1 FROM tblInvoice WHERE TitleName = ? AND InvoiceNo = ? AND InvoiceDate <> ?", valuesOf(key));
    return {"SV", key.number, sharesNumber ? std::optional(key.date) : std::nullopt, key.title};
}

// The date is left out, so a number counts once per title whatever the day. A loaded invoice that
// keeps its number and title is not its own duplicate; one renumbered from 15 to 16 is checked
// against a stored 16.
bool isNumberUsed(db::Connection& db, const InvoiceToSave& invoice) {
    const InvoiceKey& key = invoice.key;
    if (invoice.loaded) {
        const InvoiceKey& own = invoice.loaded->header.key;
        if (own.number == key.number && own.title.compare(key.title, Qt::CaseInsensitive) == 0)
            return false;
    }
    return db.exists("SELECT 1 FROM tblInvoice WHERE TitleName = ? AND InvoiceNo = ?",
                     {key.title, key.number});
}

/// Everything that saving would overwrite: its lines and its ledger rows, which the voucher window can change
/// too. The payment status is not among it.
HeldDocument heldInvoice(db::Connection& db, const InvoiceKey& key) {
    const DocumentKey ledger = ledgerKeyOf(db, key);
    DocumentPart ledgerRows{"tblPartyBalance",
                            "VoucherType = ? AND VoucherNo = ? AND TitleName = ?",
                            {ledger.type, ledger.number, key.title}};
    if (ledger.date) {
        ledgerRows.condition += " AND VDate = ?";
        ledgerRows.parameters.emplace_back(*ledger.date);
    }
    return {db,
            QString("Invoice # %1 of %2").arg(key.number).arg(key.title),
            {{"tblInvoice", hasKey, valuesOf(key), "SrNo, " + storedColumns}, std::move(ledgerRows)}};
}

/// "BOXES, LABELS"
QString termsText(db::Connection& db) {
    return db
        .texts("SELECT DISTINCT TermsOfSale FROM tblInvoiceEmpty "
               "WHERE Remarks IN ('INSERT', 'UPDATE') ORDER BY TermsOfSale")
        .join(", ");
}

Outcome<> postInvoice(db::Connection& db, const InvoiceToSave& invoice, const Account& party, Amount net) {
    const QString terms = termsText(db);
    Posting posting{
        .type = "SV",
        .number = invoice.key.number,
        .date = invoice.key.date,
        .title = invoice.key.title,
        .lines = {{party.code, net, 0, terms}, {fixed_accounts::invoiceBalance.code, 0, net, terms}}};
    if (invoice.loaded) {
        // The rows keep their place in the order of entry, by which a bill finds the balance before it.
        posting.replaces = ledgerKeyOf(db, invoice.loaded->header.key);
        // A debit row hands its SrNo to the party's line, which is why that line must stay first
        // in posting.lines; a credit row hands its own to the second.
        for (const Row& row : ledgerRows(db, *posting.replaces))
            posting.lines[row["PartyDR"].amount() > 0 ? 0 : 1].srNo = row["SrNo"].whole();
    }
    return post(db, posting);
}

void storeLines(db::Connection& db, const std::optional<LoadedInvoice>& loaded) {
    if (loaded) {
        const db::Parameters key = valuesOf(loaded->header.key);
        const QString marked =
            hasKey + " AND SrNo IN (SELECT SrNo FROM tblInvoiceEmpty WHERE Remarks = '%1')";
        db.execute("DELETE FROM tblInvoice WHERE " + marked.arg("DELETE"), key);
        // The loaded key finds the rows, while the staged values may bring a new one. Without the
        // UPDATE mark in the condition, a stored line with no staged match would be set to NULLs.
        db.execute(QString("UPDATE tblInvoice SET (%1) = (%2 WHERE SrNo = tblInvoice.SrNo) WHERE %3")
                       .arg(storedColumns, selectStaged, marked.arg("UPDATE")),
                   key);
    }
    // SrNo is not among the columns, so a new line does not bring its staged number along; the
    // sorting passes the lines on in staged order.
    db.execute(QString("INSERT INTO tblInvoice (%1) %2 WHERE Remarks = 'INSERT' ORDER BY SrNo")
                   .arg(storedColumns, selectStaged));
}

} // namespace

qint64 nextInvoiceNumber(db::Connection& db, const QString& title) {
    return db.value("SELECT MAX(InvoiceNo) FROM tblInvoice WHERE TitleName = ?", {title}).whole() + 1;
}

Outcome<LoadedInvoice> loadInvoice(db::Connection& db, const InvoiceKey& key) {
    discardLines(db);
    // SrNo is kept, as storeLines finds the stored line by it later.
    db.execute(QString("INSERT INTO tblInvoiceEmpty (SrNo, Remarks, %1) "
                       "SELECT SrNo, 'UPDATE', %2, CAST(CED AS text) FROM tblInvoice WHERE %3")
                   .arg(storedColumns, lineColumns, hasKey),
               valuesOf(key));
    const Rows lines = stagedLines(db);
    if (lines.empty())
        return Refusal{"No Invoice # found, please enter correct Invoice #", "InvoiceNo"};
    return LoadedInvoice{headerOf(lines.front()), heldInvoice(db, key)};
}

Outcome<Account> saveInvoice(db::Connection& db, const InvoiceToSave& invoice) {
    const Rows lines = stagedLines(db);
    const Amount net = totalsOf(lines).net;
    // Lines that cancel out are refused here as well, not just an empty table.
    if (net == 0)
        return Refusal{noEntryMessage, "InvoiceNo"};
    const std::optional<Account> party = invoice.partyName.isEmpty()
                                             ? accountWithCode(db, headerOf(lines.front()).party.code)
                                             : accountNamed(db, invoice.partyName);
    if (!party || !isInvoiceParty(*party))
        return Refusal{unknownPartyMessage, "PartyName"};
    if (isNumberUsed(db, invoice))
        return Refusal{"Invoice # already exist, duplication is not allowed.", "InvoiceNo"};

    if (const Outcome<> posted = postInvoice(db, invoice, *party, net); posted.refused())
        return posted.refusal();
    // Before storeLines, which copies title, number, date and party from the staged lines.
    addressLines(db, invoice.key, *party);
    storeLines(db, invoice.loaded);
    discardLines(db);
    return *party;
}

Outcome<> deleteInvoice(db::Connection& db, const LoadedInvoice& loaded) {
    const InvoiceKey& key = loaded.header.key;
    db.execute("DELETE FROM tblInvoice WHERE " + hasKey, valuesOf(key));
    // The delete above does not disturb this, as ledgerKeyOf looks for rows of another date.
    unpost(db, ledgerKeyOf(db, key));
    discardLines(db);
    return {};
}

} // namespace qorb::sales
