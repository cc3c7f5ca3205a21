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

private:
    QString m_name;
    QString m_field;
    std::vector<DocumentPart> m_parts;
    std::vector<Rows> m_rows;
};

/// Writes over the document that `held` holds, in one transaction that first checks that it is unchanged.
/// `work` writes, and puts into its argument the document as it then stands, read in the same transaction.
/// Once that transaction is committed `held` holds it; when anything was refused or failed `held` stays as it
/// was. Not to be called inside another transaction, whose commit would come later.
template <class Work>
auto writeOver(db::Connection& db, HeldDocument& held, Work&& work) {
    HeldDocument written;
    auto outcome = db.transaction([&]() -> decltype(work(written)) {
        if (const Outcome<> unchanged = held.checkUnchanged(db); unchanged.refused())
            return unchanged.refusal();
        return work(written);
    });
    if (!outcome.refused())
        held = std::move(written);
    return outcome;
}

} // namespace qorb
