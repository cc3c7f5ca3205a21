#include "core/held_document.h"

#include "core/closing_date_book.h"

#include <algorithm>

namespace qorb {
namespace {

std::vector<Rows> rowsOf(db::Connection& db, const std::vector<DocumentPart>& parts) {
    std::vector<Rows> rows;
    rows.reserve(parts.size());
    for (const DocumentPart& part : parts) {
        rows.push_back(db.rows(
            QString("SELECT %1 FROM %2 WHERE %3 ORDER BY SrNo").arg(part.columns, part.table, part.condition),
            part.parameters));
    }
    return rows;
}

/// Every column counts, the names of the people and the days of entry among them: somebody who saved the
/// same figures again has still been at the document.
bool sameRows(const Rows& held, const Rows& stored) {
    const auto values = [](const Row& row) -> const std::vector<Value>& { return row.values(); };
    const auto sameValues = [](const std::vector<Value>& left, const std::vector<Value>& right) {
        return std::ranges::equal(left, right, {}, &Value::content, &Value::content);
    };
    return std::ranges::equal(held, stored, sameValues, values, values);
}

} // namespace

HeldDocument::HeldDocument(db::Connection& db, QString name, std::vector<DocumentPart> parts, QString field)
    : m_name(std::move(name)), m_field(std::move(field)), m_parts(std::move(parts)),
      m_rows(rowsOf(db, m_parts)) {
    Q_ASSERT(holdsDocument());
}

Outcome<> HeldDocument::checkUnchanged(db::Connection& db) const {
    Q_ASSERT(db.inTransaction());
    if (!holdsDocument())
        return {};
    const std::vector<Rows> stored = rowsOf(db, m_parts);
    if (std::ranges::equal(m_rows, stored, sameRows))
        return {};
    // Not who changed it: a window of this workstation may have, such as a rename in MODIFY ACCOUNT.
    return Refusal{m_name +
                       " has changed since it was loaded, so nothing has been written. Please load it again.",
                   m_field};
}

Outcome<> HeldDocument::checkOpen(db::Connection& db) const {
    std::optional<QDate> earliest;
    for (std::size_t part = 0; part < m_parts.size(); ++part) {
        if (m_parts[part].dateColumn.isEmpty())
            continue;
        for (const Row& row : m_rows[part]) {
            if (const QDate day = row[m_parts[part].dateColumn].date(); !earliest || day < *earliest)
                earliest = day;
        }
    }
    const std::optional<QDate> closed = earliest ? closingDate(db) : std::nullopt;
    if (closed && *earliest <= *closed)
        return Refusal{"Sorry, you enter wrong date because data has closed at this date", m_field};
    return {};
}

} // namespace qorb
