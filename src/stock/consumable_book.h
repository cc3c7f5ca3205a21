#pragma once

#include "core/ledger.h"

// Ink, plates, blankets and developer. They are bought in batches, issued to employees and used up by them.
// None of this reaches the ledger.

namespace qorb::stock {

/// What a batch is a batch of.
struct Consumable {
    /// "INK", "PLATE", "BLANKET" or "DEVELOPER"
    QString kind;
    QString brand;
    QString type;

    /// Selects its batches, with parameters() for the marks.
    static inline const QString condition = "Item = ? AND BrandName = ? AND Type = ?";
    db::Parameters parameters(const db::Parameters& further = {}) const;
};

/// Whose batches are meant.
enum class Holder { Store, Employees };

// Batches that are used up count too.
QStringList brandsOf(db::Connection& db, Holder holder, const QString& kind);
QStringList brandsOfEmployee(db::Connection& db, const QString& employeeCode, const QString& kind);
QStringList typesOf(db::Connection& db, Holder holder, const QString& kind, const QString& brand);

/// The codes of all accounts, in the order of their names.
QStringList accountCodesByName(db::Connection& db);

/// So many units of a consumable, to or by an employee.
struct Movement {
    Consumable consumable;
    QString employeeName;
    qint64 units = 0;
    QDate date;
};

/// Takes the units from the store's batches, the oldest first, and makes them a batch of the employee's.
Outcome<> IssueStockToEmployee(db::Connection& db, const Movement& issue, const Stamp& stamp);
/// Takes the units from the employee's oldest batch, which must hold them all.
Outcome<> UseEmployeeStock(db::Connection& db, const Movement& use);

} // namespace qorb::stock
