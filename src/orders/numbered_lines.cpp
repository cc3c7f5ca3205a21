/*
 * Tells lines apart by their position, so two lines described as BOX become "1 - BOX" and "2 -
 * BOX", and each text leads back to its own row.
 */
#include "orders/numbered_lines.h"

#include <algorithm>

namespace qorb::orders {

NumberedLines::NumberedLines(Rows lines) : m_lines(std::move(lines)) {}

QStringList NumberedLines::items() const {
    QStringList items;
    for (const Row& line : m_lines)
        items << QString::number(items.size() + 1) + " - " + line["Description"].text();
    return items;
}

QStringList NumberedLines::descriptions() const {
    QStringList descriptions;
    for (const Row& line : m_lines)
        descriptions << line["Description"].text();
    return descriptions;
}

// Items and lines share their order, so the index fits both. The pointer is good only while this
// object lives and is not assigned anew.
const Row* NumberedLines::picked(const QString& text) const {
    const qsizetype index = items().indexOf(text);
    return index < 0 ? nullptr : &m_lines[index];
}

// SrNo is not the number shown: with SrNo 3 and 7 stored, 7 gives the item that starts with "2 -
// ".
QString NumberedLines::itemOf(qint64 srNo) const {
    const auto line =
        std::ranges::find_if(m_lines, [&](const Row& row) { return row["SrNo"].whole() == srNo; });
    return line == m_lines.end() ? QString() : items().value(line - m_lines.begin());
}

} // namespace qorb::orders
