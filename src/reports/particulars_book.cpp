#include "reports/particulars_book.h"

#include "core/accounts.h"

namespace qorb::reports {

QMap<QString, QString> groupNames(db::Connection& db) {
    QMap<QString, QString> names;
    for (const Row& row :
         db.rows("SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyCode LIKE '%-000'"))
        names[row["PartyCode"].text()] = row["PartyName"].text();
    return names;
}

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
