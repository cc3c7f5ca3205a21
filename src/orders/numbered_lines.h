#pragma once

#include "platform/values/value.h"

namespace qorb::orders {

/// An earlier document's lines, offered by their numbers in the order they were entered ("2 - BOX"). Lines
/// may read alike, and a clerk who picks a number has chosen that line: what is proposed from it must be its
/// own.
class NumberedLines {
public:
    NumberedLines() = default;
    /// Each line has a Description.
    explicit NumberedLines(Rows lines);

    /// "1 - " and the first line's description, and so on.
    QStringList items() const;
    QStringList descriptions() const;
    /// The line whose item `text` is; nothing for a text that is no item.
    const Row* picked(const QString& text) const;
    /// The item of the line with this SrNo; empty when there is none.
    QString itemOf(qint64 srNo) const;

private:
    Rows m_lines;
};

} // namespace qorb::orders
