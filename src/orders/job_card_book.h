#pragma once

#include "core/held_document.h"
#include "core/ledger.h"
#include "orders/document_number.h"

namespace qorb::orders {

/// What the press is to do for one job. It keeps the party's name and code as they were when it was saved.
struct JobCard {
    DocumentNumber number;
    QDate date;
    QDate issueDate;
    Account party;
    QString partyPONo;
    QDate orderDate;
    /// Free text: "5000 + 200 SPARE".
    QString quantity;
    /// By the names of jobCardProcesses.
    QMap<QString, QString> processes;
};

/// The columns that say in free text what is printed, on what, and how.
inline const QStringList jobCardProcesses{"JobDetail", "Paper",      "PaperSize", "CuttingSize", "Printing",
                                          "Machine",   "Design",     "Positive",  "Plate",       "Die",
                                          "Bleach",    "Lamination", "Other",     "Status"};

qint64 nextJobCardNumber(db::Connection& db);
std::optional<JobCard> storedJobCard(db::Connection& db, qint64 number);

struct LoadedJobCard {
    JobCard card;
    HeldDocument held;
};
/// The card, and the copy that its modification and deletion are checked against.
std::optional<LoadedJobCard> loadJobCard(db::Connection& db, qint64 number);
/// What the stored cards say for one of jobCardProcesses, each text once.
QStringList usedProcessTexts(db::Connection& db, const QString& process);

/// Returns the number that the card was saved under, and `held` then holds the card.
Outcome<qint64> addJobCard(db::Connection& db, const JobCard& card, const Stamp& stamp, HeldDocument& held);
/// Both refuse when the stored card is no longer the one held. `held` then holds what was written.
Outcome<> modifyJobCard(db::Connection& db, const JobCard& card, const Stamp& stamp, HeldDocument& held);
Outcome<> removeJobCard(db::Connection& db, const DocumentNumber& number, HeldDocument& held);

} // namespace qorb::orders
