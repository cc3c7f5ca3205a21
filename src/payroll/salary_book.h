#pragma once

#include "core/held_document.h"
#include "core/ledger.h"

// The salary sheets, tblEmployeeSalary. A sheet is its lines: it comes into being with the first and ends
// with the last. It posts nothing to the ledger.

namespace qorb::payroll {

inline const QString salarySheetType = "ES";

struct SheetKey {
    QString type;
    qint64 number = 0;
    QDate date;
};

/// What one employee is paid on one sheet, in whole amounts.
struct Pay {
    Amount salary;
    /// In hours.
    double overTime = 0;
    /// The days of leave.
    double holidays = 0;
    /// The days paid on top of the month; below zero when the leave outweighs the overtime.
    double overDays = 0;
    Amount overTimeAmount;
    Amount advance;

    Amount total() const { return salary + overTimeAmount; }
    Amount balance() const { return total() - advance; }
};

double proposedOverDays(double overTime, double holidays, double hoursInDay);
Amount proposedOverTimeAmount(Amount salary, double overDays, double daysInMonth);

qint64 nextSheetNumber(db::Connection& db, const QString& type);
/// Refuses a sheet that is not stored.
Outcome<> findSheet(db::Connection& db, const SheetKey& sheet);
/// The sheet as it stands, to write into it later; it refuses one that is not stored.
Outcome<HeldDocument> holdSheet(db::Connection& db, const SheetKey& sheet);
/// By name.
Rows sheetLines(db::Connection& db, const SheetKey& sheet);
struct LoadedSheet {
    /// As sheetLines() gives them.
    Rows lines;
    /// Holds nothing when the sheet has no lines.
    HeldDocument held;
};
/// The sheet's lines, and the sheet to write into later, as they stand at one moment.
LoadedSheet loadSheet(db::Connection& db, const SheetKey& sheet);
Pay payOf(const Row& line);

// Each of these refuses a sheet that is, or would come to be, on or before the closing date, and one that is
// no longer the sheet held. `held` then holds what was written. Those that take a date move the whole sheet
// to it, and those that return a key return where the sheet now is.

/// Takes the next free number when the proposed one has been taken.
Outcome<SheetKey> startSheet(db::Connection& db, SheetKey proposed, const QString& employeeName,
                             const Pay& pay, const Stamp& stamp, HeldDocument& held);
Outcome<SheetKey> addLine(db::Connection& db, const SheetKey& sheet, QDate date, const QString& employeeName,
                          const Pay& pay, const Stamp& stamp, HeldDocument& held);
Outcome<SheetKey> modifyLine(db::Connection& db, const SheetKey& sheet, QDate date, qint64 srNo,
                             const Pay& pay, const Stamp& stamp, HeldDocument& held);
Outcome<> removeLine(db::Connection& db, const SheetKey& sheet, qint64 srNo, HeldDocument& held);

} // namespace qorb::payroll
