#pragma once

#include "core/held_document.h"
#include "orders/document_number.h"

// Orders and challans are stored alike: one row for each line, with the header repeated on every row.
// Documents are numbered within their trading title, and lines over the whole table.

namespace qorb::orders {

struct LineKey {
    QString title;
    DocumentNumber number;
    /// A new line gets its own, whatever stands here.
    qint64 recordNo = 0;
};

/// What the header of every order and challan has.
struct Heading {
    QDate date;
    QString partyCode;
};

class LineBook {
public:
    /// `kind` is what a message calls the document.
    LineBook(QString table, QString numberColumn, QString kind);

    qint64 nextNumber(db::Connection& db, const QString& title) const;
    qint64 nextRecordNo(db::Connection& db) const;

    /// RecordNo, Description, PONo, DemandNo and Quantity of the title's lines that have `value` in `column`,
    /// in the order of entry.
    Rows linesWith(db::Connection& db, const QString& title, const QString& column, const Value& value) const;
    Rows linesOf(db::Connection& db, const QString& title, qint64 number) const;
    /// Each description once, in order.
    QStringList usedDescriptions(db::Connection& db) const;

    struct Line {
        LineKey key;
        Heading heading;
        /// The further columns that all lines of a document have in common.
        db::Record header;
        db::Record item;
    };
    /// The document's lines as they stand, to write into it later.
    HeldDocument hold(db::Connection& db, const QString& title, qint64 number) const;

    struct PickedLine {
        /// All its columns.
        Row line;
        HeldDocument held;
    };
    /// The line that `read` finds, and the document it is on, as they both stood at one moment: a change made
    /// in between would otherwise be held without being shown, and saving would undo it.
    std::optional<PickedLine> pick(db::Connection& db, const std::function<std::optional<Row>()>& read) const;

    // Each refuses when the document is no longer the one held, unless its number is a proposed one, and
    // `held` then holds what was written.

    /// Returns the number of the document that the line went into.
    Outcome<qint64> add(db::Connection& db, const Line& line, HeldDocument& held) const;
    /// Rewrites the item on its line, and the header on every line of the document.
    Outcome<> modify(db::Connection& db, const Line& line, HeldDocument& held) const;
    Outcome<> remove(db::Connection& db, const LineKey& key, HeldDocument& held) const;

private:
    NumberSeries series(const QString& title) const;
    QString isOfDocument() const;
    /// "Delivery challan # 4 of KORVELS"
    QString nameOf(const QString& title, qint64 number) const;
    /// Refuses a number whose document is another party's.
    std::optional<Refusal> heldByAnother(db::Connection& db, const QString& title, qint64 number,
                                         const QString& partyCode) const;
    Refusal noSuchLine(const LineKey& key) const;

    QString m_table;
    QString m_numberColumn;
    QString m_kind;
};

} // namespace qorb::orders
