/*
 * Keeps consumables in batches, each a row with its Units and the part of them already gone,
 * Issue, so what is in hand is Units - Issue. Store batches are in tblStock and employees' batches
 * in tblEmployeeStock, and the same list and take functions serve both through tableOf(). A
 * movement first finds the employee's account by name, then checks the stock, and writes only
 * after both have passed. Issuing drains store batches and adds one employee batch; using then
 * drains that employee's batches.
 */
#include "stock/consumable_book.h"

#include <algorithm>

namespace qorb::stock {
namespace {

const Refusal tooFewUnits{"Stock quantity not available, please enter again", "Units"};

// A table name cannot be bound to a mark, so it goes into the SQL text, and it is one of these two
// literals.
QString tableOf(Holder holder) {
    return holder == Holder::Store ? "tblStock" : "tblEmployeeStock";
}

// Units keeps the size of the batch and only Issue grows. The caller must have checked that the
// batch has this many in hand, and its row must include SrNo.
void take(db::Connection& db, Holder holder, const Row& batch, qint64 units) {
    db.execute("UPDATE " + tableOf(holder) + " SET Issue = Issue + ? WHERE SrNo = ?", {units, batch["SrNo"]});
}

} // namespace

// The values stand in the order of the marks in condition. Further ones come after them, so a
// query must put its extra marks behind condition, as UseEmployeeStock does with PartyCode.
db::Parameters Consumable::parameters(const db::Parameters& further) const {
    db::Parameters all{kind, brand, type};
    all.insert(all.end(), further.begin(), further.end());
    return all;
}

QStringList brandsOf(db::Connection& db, Holder holder, const QString& kind) {
    return db.texts(
        "SELECT DISTINCT BrandName FROM " + tableOf(holder) + " WHERE Item = ? ORDER BY BrandName", {kind});
}

QStringList brandsOfEmployee(db::Connection& db, const QString& employeeCode, const QString& kind) {
    return db.texts(
        "SELECT DISTINCT BrandName FROM tblEmployeeStock WHERE PartyCode = ? AND Item = ? ORDER BY BrandName",
        {employeeCode, kind});
}

QStringList typesOf(db::Connection& db, Holder holder, const QString& kind, const QString& brand) {
    return db.texts("SELECT DISTINCT Type FROM " + tableOf(holder) +
                        " WHERE Item = ? AND BrandName = ? ORDER BY Type",
                    {kind, brand});
}

QStringList accountCodesByName(db::Connection& db) {
    return db.texts("SELECT PartyCode FROM tblPartyInfo ORDER BY PartyName");
}

Outcome<> IssueStockToEmployee(db::Connection& db, const Movement& issue, const Stamp& stamp) {
    const Outcome<Account> employee = existingParty(db, issue.employeeName);
    if (employee.refused())
        return employee.refusal();
    // Batches that are used up are left out. SrNo settles the order of batches with the same date.
    const Rows batches = db.rows("SELECT SrNo, Units - Issue AS InHand FROM tblStock WHERE " +
                                     Consumable::condition + " AND Units <> Issue ORDER BY VDate, SrNo",
                                 issue.consumable.parameters());
    if (batches.empty())
        return Refusal{"Stock not available, please try again"};
    // The total is checked before the first update, so a refusal leaves every batch as it was.
    qint64 available = 0;
    for (const Row& batch : batches)
        available += batch["InHand"].whole();
    if (available < issue.units)
        return tooFewUnits;
    // Zero units succeed without writing, but only when the store has some of this consumable;
    // otherwise the refusal above comes first.
    if (issue.units == 0)
        return {};

    // With 5 and 8 in hand and 9 to issue, the first batch gives 5 and the second 4. The loop
    // needs no test for the end of the batches because their total covers the units.
    qint64 remaining = issue.units;
    for (auto batch = batches.begin(); remaining > 0; ++batch) {
        const qint64 taken = std::min(remaining, (*batch)["InHand"].whole());
        take(db, Holder::Store, *batch, taken);
        remaining -= taken;
    }
    // The employee gets one batch of the full number, however many store batches it came from.
    db.insert("tblEmployeeStock", {{"Item", issue.consumable.kind},
                                   {"BrandName", issue.consumable.brand},
                                   {"Type", issue.consumable.type},
                                   {"PartyName", employee->name},
                                   {"PartyCode", employee->code},
                                   {"Units", issue.units},
                                   {"StockDate", issue.date},
                                   {"UserName", stamp.userName},
                                   {"EntryDate", stamp.entryDate}});
    return {};
}

Outcome<> UseEmployeeStock(db::Connection& db, const Movement& use) {
    const Outcome<Account> employee = existingParty(db, use.employeeName);
    if (employee.refused())
        return employee.refusal();
    // Only the oldest batch with something left is looked at. With 3 in it and 10 in the next, a
    // use of 5 is refused; a use of 3 empties it, and the next use draws on the second.
    const std::optional<Row> batch = db.firstRow(
        "SELECT SrNo, Units - Issue AS InHand FROM tblEmployeeStock WHERE " + Consumable::condition +
            " AND PartyCode = ? AND Units <> Issue ORDER BY StockDate, SrNo",
        use.consumable.parameters({employee->code}));
    if (!batch)
        return Refusal{"Stock not available, please choose another category"};
    if (use.units > (*batch)["InHand"].whole())
        return tooFewUnits;
    take(db, Holder::Employees, *batch, use.units);
    return {};
}

} // namespace qorb::stock
