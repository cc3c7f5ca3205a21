/*
 * Fills the table behind the yearly comparison reports with one row per account and one column per
 * month. A single query returns the exact monthly sums, accounts that did not move are dropped,
 * and the rest are rounded and replace the table's contents.
 */
#include "reports/comparison_book.h"

namespace qorb::reports {
namespace {

Rows monthlyMovements(db::Connection& db, int year, const QString& lowestCode) {
    // A sum of its own for each month finds its rows in the index, and no row is read twice.
    QString sql = "SELECT PartyCode, PartyName";
    // The parameters are positional: two dates for each month in the order of monthColumns, then
    // the lowest code, to match the question marks in the text.
    db::Parameters parameters;
    QDate first(year, 1, 1);
    for (const QString& month : monthColumns) {
        sql += QString(", (SELECT %1 FROM tblPartyBalance PB "
                       "WHERE PB.PartyCode = PI.PartyCode AND VDate BETWEEN ? AND ?) AS %2")
                   .arg(db::exactSum("PartyBalance"), month);
        // The last day is counted from the length of the month, so February 2024 runs from the 1st
        // to the 29th.
        parameters.insert(parameters.end(), {first, first.addDays(first.daysInMonth() - 1)});
        first = first.addMonths(1);
    }
    parameters.emplace_back(lowestCode);
    return db.rows(sql + " FROM tblPartyInfo PI WHERE PartyCode >= ?", parameters);
}

} // namespace

void prepareComparison(db::Connection& db, int year, const QString& lowestCode) {
    std::vector<std::vector<Value>> moved;
    for (const Row& account : monthlyMovements(db, year, lowestCode)) {
        // The test is by month, not by year: 100 in January and -100 in March keep the account,
        // while entries that cancel within each month drop it.
        if (std::ranges::all_of(monthColumns,
                                [&](const QString& month) { return account[month].amount() == 0; }))
            continue;
        // Rounding comes after that test, so an account that moved by only 0.40 still gets a row,
        // of zeros.
        std::vector<Value> values{account["PartyCode"], account["PartyName"]};
        for (const QString& month : monthColumns)
            values.emplace_back(account[month].amount().toWhole());
        moved.push_back(std::move(values));
    }
    db.execute("DELETE FROM " + comparisonTable);
    db.insertAll(comparisonTable,
                 makeRows(QStringList{"PartyCode", "PartyName"} + monthColumns, std::move(moved)));
}

} // namespace qorb::reports
