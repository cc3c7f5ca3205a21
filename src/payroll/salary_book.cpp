/*
 * Keeps salary sheets as lines of tblEmployeeSalary that share a type, a number and a date; no
 * separate row stands for the sheet. The functions that change a sheet run inside writeOver() with
 * the caller's hold, and on success leave in it the sheet as it stands after the write, so that
 * the next change can follow without a new load. moveSheet() and insertLine() do the shared checks
 * and report a failure as a Refusal. Because the date is part of the key, callers must go on with
 * the key that a write returns.
 */
#include "payroll/salary_book.h"

#include "core/closing_date_book.h"
#include "payroll/employee_book.h"

namespace qorb::payroll {
namespace {

// Needs the values of valuesOf() in this same order: type, number, date.
const QString onSheet = "VoucherType = ? AND VoucherNo = ? AND VDate = ?";
const Refusal lineIsGone{"This line is no longer on the sheet, so nothing has been changed"};

/// The values of `onSheet`, followed by those of a further condition.
db::Parameters valuesOf(const SheetKey& sheet, db::Parameters further = {}) {
    // Put in front because parameters are matched by position and `onSheet` opens the condition.
    // With a further {7} the result is type, number, date, 7.
    further.insert(further.begin(), {sheet.type, sheet.number, sheet.date});
    return further;
}

// Total and balance are worked out from the pay at each write, so the stored ones agree with the
// figures beside them. The key and the employee are left out, which lets modifyLine() use the
// record without changing whose line it is.
db::Record recordOf(const Pay& pay, const Stamp& stamp) {
    return {{"EmployeeSalary", pay.salary.toWhole()},
            {"OverTime", pay.overTime},
            {"Holidays", pay.holidays},
            {"OverDays", pay.overDays},
            {"OTAmount", pay.overTimeAmount.toWhole()},
            {"TotalSalary", pay.total().toWhole()},
            {"Advance", pay.advance.toWhole()},
            {"Balance", pay.balance().toWhole()},
            {"UserName", stamp.userName},
            {"EntryDate", stamp.entryDate}};
}

/// A change of an account's code or name is carried into the lines, and no write of a sheet puts back the
/// old ones: the sheet is held without them.
HeldDocument heldSheet(db::Connection& db, const SheetKey& sheet) {
    return {db,
            QString("Salary sheet # %1 of %2").arg(sheet.number).arg(dateText(sheet.date)),
            {{"tblEmployeeSalary", onSheet, valuesOf(sheet),
              "SrNo, VoucherType, VoucherNo, VDate, EmployeeSalary, OverTime, Holidays, OverDays, OTAmount, "
              "TotalSalary, Advance, Balance, UserName, EntryDate",
              "VDate"}}};
}

Outcome<SheetKey> moveSheet(db::Connection& db, const SheetKey& sheet, QDate date) {
    // A sheet ends with its last line. Without this check, addLine() would bring an ended sheet
    // back under its old number.
    if (const Outcome<> found = findSheet(db, sheet); found.refused())
        return found.refusal();
    // Both dates count: the old one because a move takes lines out of its period, the new one
    // because it puts lines into another. If both are refused, the user hears about the stored
    // date.
    for (const Outcome<>& open : {checkStoredAfterClosing(db, {sheet.date}), checkAfterClosing(db, date)}) {
        if (open.refused())
            return open.refusal();
    }
    // One update moves all the lines. A line left behind would form a second sheet with the same
    // number on the old date.
    if (date != sheet.date)
        db.update("tblEmployeeSalary", {{"VDate", date}}, onSheet, valuesOf(sheet));
    return SheetKey{sheet.type, sheet.number, date};
}

Outcome<SheetKey> insertLine(db::Connection& db, const SheetKey& sheet, const QString& employeeName,
                             const Pay& pay, const Stamp& stamp) {
    // Looked up again at the time of writing, so an employee who has become inactive since the
    // list was filled is refused. The code and name stored below come from this row and not from
    // the caller.
    const std::optional<Employee> employee = activeEmployeeNamed(db, employeeName);
    if (!employee)
        return Refusal{"Employee name not found, please enter correct employee name", "EmployeeName"};
    // A change of the account's code or name is carried into its lines, so the code tells employees apart.
    if (db.exists("SELECT 1 FROM tblEmployeeSalary WHERE " + onSheet + " AND EmployeeCode = ?",
                  valuesOf(sheet, {employee->code})))
        return Refusal{"Employee is already on this sheet, so you can not enter again", "EmployeeName"};

    db::Record record = recordOf(pay, stamp);
    record.insert(record.end(), {{"VoucherType", sheet.type},
                                 {"VoucherNo", sheet.number},
                                 {"VDate", sheet.date},
                                 {"EmployeeCode", employee->code},
                                 {"EmployeeName", employee->name}});
    db.insert("tblEmployeeSalary", record);
    return sheet;
}

} // namespace

// Four hours of an eight-hour day with one day of leave give 4 / 8 - 1 = -0.5 days. `hoursInDay`
// must not be zero.
double proposedOverDays(double overTime, double holidays, double hoursInDay) {
    // Five decimals hold a hundredth of an hour of an eight-hour day exactly.
    return roundHalfEven(overTime / hoursInDay - holidays, 5);
}

// Days below zero give a deduction: 30000 * -0.5 / 30 = -500. A half goes to the even neighbour,
// so 75 for one day of 30, which is 2.5, becomes 2. `daysInMonth` must not be zero.
Amount proposedOverTimeAmount(Amount salary, double overDays, double daysInMonth) {
    return Amount::fromDouble(roundHalfEven(salary.toDouble() * overDays / daysInMonth));
}

// Numbers run on per type, whatever the date. Gaps are not filled, but the highest number comes
// free again with its sheet: after 1, 2 and 5 the next is 6, and once sheet 5 has lost its last
// line it is 3.
qint64 nextSheetNumber(db::Connection& db, const QString& type) {
    return db.value("SELECT MAX(VoucherNo) FROM tblEmployeeSalary WHERE VoucherType = ?", {type}).whole() + 1;
}

Outcome<> findSheet(db::Connection& db, const SheetKey& sheet) {
    if (!db.exists("SELECT 1 FROM tblEmployeeSalary WHERE " + onSheet, valuesOf(sheet)))
        return Refusal{"No voucher # found, please enter correct voucher #", "VoucherNo"};
    return {};
}

Outcome<HeldDocument> holdSheet(db::Connection& db, const SheetKey& sheet) {
    // The check and the hold see the same moment, so the sheet cannot vanish between them.
    return db.snapshot([&]() -> Outcome<HeldDocument> {
        if (const Outcome<> found = findSheet(db, sheet); found.refused())
            return found.refusal();
        return heldSheet(db, sheet);
    });
}

LoadedSheet loadSheet(db::Connection& db, const SheetKey& sheet) {
    return db.snapshot([&] {
        Rows lines = sheetLines(db, sheet);
        HeldDocument held = lines.empty() ? HeldDocument() : heldSheet(db, sheet);
        return LoadedSheet{std::move(lines), std::move(held)};
    });
}

Rows sheetLines(db::Connection& db, const SheetKey& sheet) {
    return db.rows("SELECT * FROM tblEmployeeSalary WHERE " + onSheet + " ORDER BY EmployeeName",
                   valuesOf(sheet));
}

// The stored total and balance are not read, because Pay derives them from these figures.
Pay payOf(const Row& line) {
    return {.salary = line["EmployeeSalary"].amount(),
            .overTime = line["OverTime"].number(),
            .holidays = line["Holidays"].number(),
            .overDays = line["OverDays"].number(),
            .overTimeAmount = line["OTAmount"].amount(),
            .advance = line["Advance"].amount()};
}

namespace {

/// Writes through `write`, which returns where the sheet now is, and holds the sheet as it then stands.
template <class Write>
Outcome<SheetKey> writeSheet(db::Connection& db, HeldDocument& held, Write&& write) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<SheetKey> {
        Outcome<SheetKey> sheet = write();
        // Held under the key that came back, since the write may have changed the number or the
        // date and the old key would then match no lines. A refusal leaves `written` unset here.
        if (!sheet.refused())
            written = heldSheet(db, *sheet);
        return sheet;
    });
}

} // namespace

Outcome<SheetKey> startSheet(db::Connection& db, SheetKey proposed, const QString& employeeName,
                             const Pay& pay, const Stamp& stamp, HeldDocument& held) {
    // The number of a new sheet was free, and it moves on when it has been taken: nothing is held.
    held = {};
    return writeSheet(db, held, [&]() -> Outcome<SheetKey> {
        if (const Outcome<> open = checkAfterClosing(db, proposed.date); open.refused())
            return open.refusal();
        // The date is left out on purpose of the test: a number used on another day is taken as
        // well. If 12 is proposed but stored by now, and 14 is the highest, the sheet becomes 15.
        if (db.exists("SELECT 1 FROM tblEmployeeSalary WHERE VoucherType = ? AND VoucherNo = ?",
                      {proposed.type, proposed.number}))
            proposed.number = nextSheetNumber(db, proposed.type);
        return insertLine(db, proposed, employeeName, pay, stamp);
    });
}

Outcome<SheetKey> addLine(db::Connection& db, const SheetKey& sheet, QDate date, const QString& employeeName,
                          const Pay& pay, const Stamp& stamp, HeldDocument& held) {
    return writeSheet(db, held, [&] {
        // The move comes first, and the line is inserted under the key it returns, so the new line
        // gets the same date as the others.
        const Outcome<SheetKey> moved = moveSheet(db, sheet, date);
        return moved.refused() ? moved : insertLine(db, *moved, employeeName, pay, stamp);
    });
}

Outcome<SheetKey> modifyLine(db::Connection& db, const SheetKey& sheet, QDate date, qint64 srNo,
                             const Pay& pay, const Stamp& stamp, HeldDocument& held) {
    return writeSheet(db, held, [&]() -> Outcome<SheetKey> {
        // The line is found under the old key, so it has to be updated before moveSheet() gives
        // the rows another date. A refusal by moveSheet() thus comes after this update, within the
        // same writeOver().
        if (db.update("tblEmployeeSalary", recordOf(pay, stamp), onSheet + " AND SrNo = ?",
                      valuesOf(sheet, {srNo})) == 0)
            return lineIsGone;
        return moveSheet(db, sheet, date);
    });
}

Outcome<> removeLine(db::Connection& db, const SheetKey& sheet, qint64 srNo, HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        // The stored date is the one to check, for a removal does not move the sheet.
        if (Outcome<> open = checkStoredAfterClosing(db, {sheet.date}); open.refused())
            return open;
        // No row deleted means that the line had already gone, and the user is told so instead of
        // seeing a success.
        if (db.execute("DELETE FROM tblEmployeeSalary WHERE " + onSheet + " AND SrNo = ?",
                       valuesOf(sheet, {srNo})) == 0)
            return lineIsGone;
        written = heldSheet(db, sheet);
        return {};
    });
}

} // namespace qorb::payroll
