/*
 * Looks up names, contact details and a cash total in the party tables, keeping nothing between
 * calls; groupNames leans on nameOfFixed where a group has no heading.
 */
#include "reports/particulars_book.h"

#include "core/accounts.h"

namespace qorb::reports {

QMap<QString, QString> groupNames(db::Connection& db) {
    QMap<QString, QString> names;
    for (const Row& row :
         db.rows("SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyCode LIKE '%-000'"))
        names[row["PartyCode"].text()] = row["PartyName"].text();
    for (const Account& fixed : fixed_accounts::all) {
        // A code starting with 20-01 looks for 20-01-000; if that heading is absent, the name goes
        // in under the bare 20-01, so callers meet two forms of key.
        const QString group = fixed.code.left(5);
        if (!names.contains(group + "-000"))
            names[group] = nameOfFixed(db, fixed);
    }
    return names;
}

// Falls back to the name built into the fixed account when the chart has no such code.
QString nameOfFixed(db::Connection& db, const Account& fixed) {
    return accountWithCode(db, fixed.code).value_or(fixed).name;
}

// An unknown code gives two empty strings.
Contact contactOf(db::Connection& db, const QString& code) {
    const std::optional<Row> row =
        db.firstRow("SELECT PartyAddress, PartyPhone FROM tblPartyInfo WHERE PartyCode = ?", {code});
    return row ? Contact{(*row)["PartyAddress"].text(), (*row)["PartyPhone"].text()} : Contact();
}

Amount cashMovedOutsideBook(db::Connection& db, const Period& period) {
    const QString sql = "SELECT " + db::exactSum("PartyBalance") +
                        " FROM tblPartyBalance WHERE PartyCode = ? AND VDate BETWEEN ? AND ?"
                        " AND VoucherType NOT IN ('CP', 'CR')";
    return db.value(sql, {fixed_accounts::cashInHand.code, period.from, period.to}).amount();
}

} // namespace qorb::reports
