#pragma once

#include "core/held_document.h"
#include "sales/invoice_line_book.h"

// Stored invoices: their lines in tblInvoice, and the two "SV" rows by which the party owes their net amount.

namespace qorb::sales {

inline const QString noEntryMessage = "No entry exist in invoice, please enter something then save.";
inline const QString unknownPartyMessage = "Party name not found, please select correct party name";

/// The highest number of the title, plus one.
qint64 nextInvoiceNumber(db::Connection& db, const QString& title);

struct LoadedInvoice {
    InvoiceHeader header;
    /// What was stored at the time, to tell whether another workstation has been at the invoice since.
    HeldDocument held;
};

// These write as part of the caller's transaction. Saving over a loaded invoice and deleting it hold the
// invoice as loaded (LoadedInvoice::held).

/// Stages the lines of a stored invoice in place of any others.
Outcome<LoadedInvoice> loadInvoice(db::Connection& db, const InvoiceKey& key);

struct InvoiceToSave {
    InvoiceKey key;
    /// Empty for the party that the lines were staged with.
    QString partyName;
    /// The stored invoice that the lines were loaded from; nothing for a new one.
    std::optional<LoadedInvoice> loaded;
};

/// Stores the staged lines, posts their sum and empties the work table. Returns the party that was debited.
Outcome<Account> saveInvoice(db::Connection& db, const InvoiceToSave& invoice);

/// Removes the stored lines and ledger rows, and empties the work table.
Outcome<> deleteInvoice(db::Connection& db, const LoadedInvoice& loaded);

} // namespace qorb::sales
