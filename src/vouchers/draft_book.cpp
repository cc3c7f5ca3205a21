/*
 * Stages voucher lines in a work table and mirrors them in memory. Adding, modifying or deleting a
 * line writes the table at once, but m_lines and the cheque links follow only after the commit, so
 * a rolled-back change does not reach them. A mark on each row tells added, loaded and deleted
 * lines apart. The cheques that lines settle or release are collected alongside, and their
 * statuses are written from those collections when the voucher is posted or deleted.
 */
#include "vouchers/draft_book.h"

#include <algorithm>
#include <set>

namespace qorb::vouchers {
namespace {

const QString workTable = "tblPartyBalanceEmpty";

// The status words of the column DBCR.
const QString added = "INSERT";
// Marks a row whose SrNo is that of a ledger row, which ledgerRowOf() relies on.
const QString loaded = "UPDATE";
// Such a row stays in the table but is left out of m_lines.
const QString deleted = "DELETE";

const Refusal noLineChosen{"No entry is selected, please select the entry in the list", "dgVoucher"};

// The balance is debit minus credit, so a credit of 500 alone gives -500. SrNo and DBCR are left
// out, which lets modifyLine() use the record without touching either.
db::Record recordOf(const VoucherLine& line) {
    return {{"InvoiceNo", line.invoiceNo},    {"PartyCode", line.account.code},
            {"PartyName", line.account.name}, {"PartyDR", line.debit},
            {"PartyCR", line.credit},         {"PartyBalance", line.debit - line.credit},
            {"PartyDesc", line.description}};
}

Rows stagedCopies(const Rows& ledgerRows) {
    const QStringList columns{"SrNo",      "VoucherType",  "VoucherNo", "VDate",
                              "InvoiceNo", "PartyCode",    "PartyName", "PartyDR",
                              "PartyCR",   "PartyBalance", "PartyDesc"};
    std::vector<std::vector<Value>> copies;
    for (const Row& row : ledgerRows) {
        std::vector<Value>& copy = copies.emplace_back();
        for (const QString& column : columns)
            copy.push_back(row[column]);
        copy.emplace_back(loaded);
    }
    return makeRows(columns + QStringList{"DBCR"}, std::move(copies));
}

} // namespace

void Draft::reset(const Rows& ledgerRows) {
    // Forgotten first: whatever fails below, the old lines must not be posted.
    m_lines.clear();
    currentLine.reset();
    m_settledCheques.clear();
    m_releasedCheques.clear();
    // Must be empty before the loop below, as holdCheque() skips a number that it already has and
    // would keep an outdated copy.
    m_heldCheques.clear();

    m_db.execute("DELETE FROM " + workTable);
    Rows copies = stagedCopies(ledgerRows);
    m_db.insertAll(workTable, copies);
    std::map<qint64, ChequeKey> settled;
    for (const Row& row : ledgerRows) {
        LineSrNo = std::max(LineSrNo, row["SrNo"].whole());
        if (const qint64 cheque = row["RecordNo"].whole();
            cheque > 0 && linksCheques(row["VoucherType"].text())) {
            settled[row["SrNo"].whole()] = {row["PartyCode"].text(), {}, cheque};
            holdCheque(settled[row["SrNo"].whole()]);
        }
    }
    m_db.whenCommitted([this, copies = std::move(copies), settled = std::move(settled)] {
        m_lines = copies;
        m_settledCheques = settled;
    });
}

Outcome<> Draft::addLine(const VoucherKey& header, const VoucherLine& line) {
    const qint64 srNo = ++LineSrNo;
    db::Record record = recordOf(line);
    record.insert(record.end(), {{"SrNo", srNo}, {"DBCR", added}});
    m_db.insert(workTable, record);
    writeHeader(header);
    holdCheque(line.cheque);
    takeLinesWhenCommitted([this, srNo, line] {
        currentLine = srNo;
        linkCheque(srNo, line);
    });
    return {};
}

Outcome<> Draft::modifyLine(const VoucherKey& header, const VoucherLine& line) {
    if (!currentLine || m_db.update(workTable, recordOf(line), "SrNo = ?", {*currentLine}) == 0)
        return noLineChosen;
    // A loaded line that was deleted a moment ago comes back.
    m_db.update(workTable, {{"DBCR", loaded}}, "SrNo = ? AND DBCR = ?", {*currentLine, deleted});
    writeHeader(header);
    holdCheque(line.cheque);
    takeLinesWhenCommitted([this, srNo = *currentLine, line] { linkCheque(srNo, line); });
    return {};
}

Outcome<> Draft::deleteLine(const std::optional<ChequeKey>& cheque) {
    if (!currentLine)
        return noLineChosen;
    const QString isLine = "SrNo = ? AND DBCR = ?";
    // A loaded line is only marked; an added one is removed by the statement below. A line already
    // deleted matches neither and is refused.
    const bool wasPosted = m_db.update(workTable, {{"DBCR", deleted}}, isLine, {*currentLine, loaded}) > 0;
    if (!wasPosted &&
        m_db.execute("DELETE FROM " + workTable + " WHERE " + isLine, {*currentLine, added}) == 0)
        return noLineChosen;
    const std::optional<ChequeKey> released = wasPosted ? cheque : std::nullopt;
    holdCheque(released);
    takeLinesWhenCommitted([this, srNo = *currentLine, released, wasPosted] {
        // unlinkCheque() may release the same cheque that is released below. The repeat does no
        // harm: the cheque gets the same status twice, and heldCheques() takes each number once.
        if (const auto link = m_settledCheques.find(srNo); link != m_settledCheques.end())
            unlinkCheque(link, wasPosted);
        if (released)
            m_releasedCheques.push_back(*released);
    });
    return {};
}

Totals Draft::totals() const {
    Totals totals;
    for (const Row& line : m_lines) {
        totals.debit += line["PartyDR"].amount();
        totals.credit += line["PartyCR"].amount();
    }
    return totals;
}

Totals Draft::totalsWith(const VoucherLine& line, std::optional<qint64> replaced) const {
    Totals totals{line.debit, line.credit};
    for (const Row& staged : m_lines) {
        // Without `replaced` this holds for every row. With debits of 200 and 300 staged,
        // replacing the 200 by 250 gives 550.
        if (staged["SrNo"].whole() != replaced) {
            totals.debit += staged["PartyDR"].amount();
            totals.credit += staged["PartyCR"].amount();
        }
    }
    return totals;
}

qint64 Draft::ledgerRowOf(const Row& line) {
    return line["DBCR"].text() == loaded ? line["SrNo"].whole() : 0;
}

std::optional<qint64> Draft::chequeSettledBy(const Row& line) const {
    const auto link = m_settledCheques.find(line["SrNo"].whole());
    return link == m_settledCheques.end() ? std::nullopt : std::optional(link->second.number);
}

void Draft::releaseCheques() const {
    for (const auto& [line, cheque] : m_settledCheques)
        setChequeStatus(m_db, cheque, chequeWaiting);
    for (const ChequeKey& cheque : m_releasedCheques)
        setChequeStatus(m_db, cheque, chequeWaiting);
}

std::vector<const HeldDocument*> Draft::heldCheques() const {
    std::set<qint64> written;
    for (const ChequeKey& cheque : m_releasedCheques)
        written.insert(cheque.number);
    for (const auto& [line, cheque] : m_settledCheques)
        written.insert(cheque.number);
    // The pointers lead into m_heldCheques, whose entries stay in place as others are added, so
    // they hold until reset() clears it.
    std::vector<const HeldDocument*> held;
    for (const qint64 number : written) {
        if (const auto found = m_heldCheques.find(number); found != m_heldCheques.end())
            held.push_back(&found->second);
    }
    return held;
}

void Draft::writeChequeStatuses() const {
    // In this order, so that a cheque stays settled for as long as any line settles it.
    for (const ChequeKey& cheque : m_releasedCheques)
        setChequeStatus(m_db, cheque, chequeWaiting);
    // If one line released cheque 7 and another settles it, this second pass leaves it POSTED.
    for (const auto& [line, cheque] : m_settledCheques)
        setChequeStatus(m_db, cheque, chequeSettled);
}

void Draft::discardStaged() const {
    m_db.execute("DELETE FROM " + workTable);
}

void Draft::takeLinesWhenCommitted(std::function<void()> then) {
    // Read now, inside the caller's transaction, so this must be called after the writes to the
    // table, or m_lines would miss them.
    Rows lines = m_db.rows("SELECT * FROM " + workTable + " WHERE DBCR <> ? ORDER BY SrNo", {deleted});
    m_db.whenCommitted([this, lines = std::move(lines), then = std::move(then)] {
        // Comes before `then`, because linkCheque() searches m_lines for the changed line.
        m_lines = lines;
        then();
    });
}

void Draft::writeHeader(const VoucherKey& header) {
    // No condition: the header goes to all staged rows, deleted ones included.
    m_db.update(workTable,
                {{"VoucherType", header.type}, {"VoucherNo", header.number}, {"VDate", header.date}});
}

void Draft::linkCheque(qint64 line, const VoucherLine& typed) {
    // Picking a line does not show its cheque, so a modified line keeps it unless it goes to another party.
    const auto linked = m_settledCheques.find(line);
    const bool posted = std::ranges::any_of(
        m_lines, [line](const Row& row) { return row["SrNo"].whole() == line && ledgerRowOf(row) != 0; });
    // Say the line settles cheque 7 of party A. Typing no cheque keeps 7 for party A and drops it
    // for party B; typing cheque 9 drops 7, and 9 is linked below.
    if (linked != m_settledCheques.end() && (typed.cheque ? typed.cheque->number != linked->second.number
                                                          : linked->second.partyCode != typed.account.code))
        unlinkCheque(linked, posted);
    if (typed.cheque)
        m_settledCheques[line] = *typed.cheque;
}

void Draft::unlinkCheque(std::map<qint64, ChequeKey>::iterator link, bool posted) {
    // Only a saved line has set its cheque's status. Another line may still settle the same cheque: see
    // writeChequeStatuses().
    if (posted)
        m_releasedCheques.push_back(link->second);
    m_settledCheques.erase(link);
}

void Draft::holdCheque(const std::optional<ChequeKey>& cheque) {
    // As the line's own transaction reads it, before the draft takes the line.
    if (!cheque || m_heldCheques.contains(cheque->number))
        return;
    // The copy is read here but stored at commit; try_emplace() keeps the first if a number was
    // queued twice, as when two loaded lines settle one cheque.
    m_db.whenCommitted([this, number = cheque->number, held = heldCheque(m_db, cheque->number)] {
        m_heldCheques.try_emplace(number, held);
    });
}

} // namespace qorb::vouchers
