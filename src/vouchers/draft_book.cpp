#include "vouchers/draft_book.h"

#include <algorithm>

namespace qorb::vouchers {
namespace {

const QString workTable = "tblPartyBalanceEmpty";

// The status words of the column DBCR.
const QString added = "INSERT";
const QString loaded = "UPDATE";
const QString deleted = "DELETE";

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

    m_db.execute("DELETE FROM " + workTable);
    Rows copies = stagedCopies(ledgerRows);
    m_db.insertAll(workTable, copies);
    m_lines = std::move(copies);
    for (const Row& line : m_lines)
        LineSrNo = std::max(LineSrNo, line["SrNo"].whole());
}

void Draft::addLine(const VoucherKey& header, const VoucherLine& line) {
    db::Record record = recordOf(line);
    record.insert(record.end(), {{"SrNo", ++LineSrNo}, {"DBCR", added}});
    std::ignore = changeLines([&] {
        m_db.insert(workTable, record);
        writeHeader(header);
        return true;
    });
    currentLine = LineSrNo;
    linkCheque(line);
}

Outcome<> Draft::modifyLine(const VoucherKey& header, const VoucherLine& line) {
    Outcome<> outcome = changeLines([&] {
        if (!currentLine || m_db.update(workTable, recordOf(line), "SrNo = ?", {*currentLine}) == 0)
            return false;
        // A loaded line that was deleted a moment ago comes back.
        m_db.update(workTable, {{"DBCR", loaded}}, "SrNo = ? AND DBCR = ?", {*currentLine, deleted});
        writeHeader(header);
        return true;
    });
    if (!outcome.refused())
        linkCheque(line);
    return outcome;
}

Outcome<> Draft::deleteLine(const std::optional<ChequeKey>& cheque) {
    bool wasPosted = false;
    Outcome<> outcome = changeLines([&] {
        if (!currentLine)
            return false;
        const QString isLine = "SrNo = ? AND DBCR = ?";
        wasPosted = m_db.update(workTable, {{"DBCR", deleted}}, isLine, {*currentLine, loaded}) > 0;
        return wasPosted ||
               m_db.execute("DELETE FROM " + workTable + " WHERE " + isLine, {*currentLine, added}) > 0;
    });
    if (outcome.refused())
        return outcome;
    m_settledCheques.erase(*currentLine);
    if (cheque && wasPosted)
        m_releasedCheques.push_back(*cheque);
    return outcome;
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

void Draft::writeChequeStatuses() const {
    // In this order, so that a cheque stays settled for as long as any line settles it.
    for (const ChequeKey& cheque : m_releasedCheques)
        setChequeStatus(m_db, cheque, chequeWaiting);
    for (const auto& [line, cheque] : m_settledCheques)
        setChequeStatus(m_db, cheque, chequeSettled);
}

void Draft::discardStaged() const {
    m_db.execute("DELETE FROM " + workTable);
}

/// `change` returns whether it found its line.
Outcome<> Draft::changeLines(const std::function<bool()>& change) {
    const Outcome<Rows> lines = m_db.transaction([&]() -> Outcome<Rows> {
        if (!change())
            return Refusal{"No entry is selected, please select the entry in the list", "dgVoucher"};
        return m_db.rows("SELECT * FROM " + workTable + " WHERE DBCR <> ? ORDER BY SrNo", {deleted});
    });
    if (lines.refused())
        return lines.refusal();
    m_lines = *lines;
    return {};
}

void Draft::writeHeader(const VoucherKey& header) {
    m_db.update(workTable,
                {{"VoucherType", header.type}, {"VoucherNo", header.number}, {"VDate", header.date}});
}

void Draft::linkCheque(const VoucherLine& line) {
    // Picking a line does not show its cheque, so a modified line keeps it unless it goes to another party.
    const auto linked = m_settledCheques.find(*currentLine);
    if (line.cheque)
        m_settledCheques[*currentLine] = *line.cheque;
    else if (linked != m_settledCheques.end() && linked->second.partyCode != line.account.code)
        m_settledCheques.erase(linked);
}

} // namespace qorb::vouchers
