#pragma once

#include "platform/database/connection.h"

// Saving over a stored document that another workstation has changed meanwhile would lose that change. Worse,
// the document may have been removed and its number given to another, by a year end for instance, and the
// save would then rewrite that other document with this one's rows.

namespace qorb {

/// The rows of a stored document in one of its tables, in the order of entry: `columns` of the rows that
/// `condition` selects. The columns are those that a save would overwrite, or "*".
struct DocumentPart {
    QString table;
    QString condition;
    db::Parameters parameters;
    QString columns = "*";
    /// The column of the day that each row is stored on, among `columns`, where the closing date keeps the
    /// rows as they are.
    QString dateColumn = {};
};

/// A window's copy of a stored document: its rows as the window loaded them, or as it last wrote them.
class HeldDocument {
public:
    /// Holds no stored document, as while a new one is being begun.
    HeldDocument() = default;
    /// Reads the rows now. `name` names the document to the user, as in "Other services voucher # 1";
    /// `field` is where the user can load it again.
    HeldDocument(db::Connection& db, QString name, std::vector<DocumentPart> parts, QString field = {});

    bool holdsDocument() const { return !m_parts.empty(); }
    const QString& name() const { return m_name; }

    /// Made inside the transaction that writes over the document, before anything is written. Refuses, naming
    /// the document, when its stored rows are no longer the ones held. A copy that holds nothing passes.
    Outcome<> checkUnchanged(db::Connection& db) const;
    /// Refuses when a row of the document is stored on or before the closing date, whatever date the write
    /// gives it: the books up to there have been closed and reported.
    Outcome<> checkOpen(db::Connection& db) const;

private:
    QString m_name;
    QString m_field;
    std::vector<DocumentPart> m_parts;
    std::vector<Rows> m_rows;
};

/// Writes over the document that `held` holds, inside the write's transaction, once it has checked that the
/// document is unchanged. `work` writes, and puts into its argument the document as it then stands, read in
/// the same transaction. Once that transaction has committed `held` holds it; when anything was refused or
/// failed `held` stays as it was.
template <class Work>
auto writeOver(db::Connection& db, HeldDocument& held, Work&& work) -> decltype(work(held)) {
    Q_ASSERT(db.inTransaction());
    if (const Outcome<> unchanged = held.checkUnchanged(db); unchanged.refused())
        return unchanged.refusal();
    auto written = std::make_shared<HeldDocument>();
    auto outcome = work(*written);
    if (!outcome.refused())
        db.whenCommitted([&held, written] { held = std::move(*written); });
    return outcome;
}

} // namespace qorb
