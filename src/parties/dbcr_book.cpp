/*
 * Keeps the debit/credit list free of duplicates by looking a code up before inserting it, and
 * turns a change without effect into a refusal.
 */
#include "parties/dbcr_book.h"

namespace qorb::parties {
namespace {

bool unlist(db::Connection& db, const QString& code) {
    return db.execute("DELETE FROM tblDBCR WHERE PartyCode = ?", {code}) > 0;
}

} // namespace

Outcome<> addToList(db::Connection& db, const QString& code) {
    if (!ensureListed(db, code))
        return Refusal{"Account Code already exist, Duplication is not allowed", "PartyCode"};
    return {};
}

Outcome<> removeFromList(db::Connection& db, const QString& code) {
    if (!unlist(db, code))
        return Refusal{"Account code has not yet added in debit/credit list", "PartyCode"};
    return {};
}

bool ensureListed(db::Connection& db, const QString& code) {
    if (db.exists("SELECT 1 FROM tblDBCR WHERE PartyCode = ?", {code}))
        return false;
    db.insert("tblDBCR", {{"PartyCode", code}});
    return true;
}

void moveInList(db::Connection& db, const QString& oldCode, const QString& newCode) {
    // The old code goes first, and its removal tells whether it was listed. If the new code is
    // listed already, the two end up as one entry.
    if (unlist(db, oldCode))
        ensureListed(db, newCode);
}

} // namespace qorb::parties
