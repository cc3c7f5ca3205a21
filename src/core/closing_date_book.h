#pragma once

#include "core/held_document.h"

namespace qorb {

/// Nothing when the database has no closing date.
std::optional<QDate> closingDate(db::Connection& db);
/// The closing date, which this action cannot do without.
Outcome<QDate> requiredClosingDate(db::Connection& db);
/// The closing date as the closing date window shows it, to be saved over.
HeldDocument heldClosingDate(db::Connection& db);
/// Inside the write's transaction.
void saveClosingDate(db::Connection& db, QDate date);

/// Refuses a date on or before the closing date, as a fault of `field`.
Outcome<> checkAfterClosing(db::Connection& db, QDate date, const QString& field = "Date");

/// The books up to the closing date have been closed and reported, so a document stored on or before it stays
/// as it is: it is neither changed, moved to an open day nor deleted. Refuses when any of the dates that the
/// document is stored with is closed, in the words that a closed date typed gets. The dates that a change
/// gives the document are checked with checkAfterClosing() besides.
Outcome<> checkStoredAfterClosing(db::Connection& db, std::initializer_list<QDate> stored,
                                  const QString& field = "Date");

/// For opening balances, which may lie on the closing date itself.
Outcome<> checkNotBeforeClosing(db::Connection& db, QDate date, const QString& field = "Date");

} // namespace qorb
