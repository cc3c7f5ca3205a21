#include "dbmanager/views.h"

namespace qorb::dbmanager {

Views allViews(const db::Dialect& dialect) {
    Views all;
    for (const Views& some :
         {ledgerViews(), balanceViews(), positionViews(), ageingViews(dialect), documentViews(dialect)})
        all.insert(all.end(), some.begin(), some.end());
    return all;
}

QString parameter(const QString& column) {
    return QString("(SELECT %1 FROM tblQTClientInfo)").arg(column);
}

QString inPeriod() {
    return QString("VDate BETWEEN %1 AND %2").arg(parameter("SDate"), parameter("EDate"));
}

QString beforePeriod() {
    return "VDate < " + parameter("SDate");
}

QString upToEndDate() {
    return "VDate <= " + parameter("EDate");
}

QString accountSums(const QString& condition) {
    return QString("(SELECT PartyCode, PartyName, %1 AS PartyBalance FROM tblPartyBalance WHERE %2 "
                   "GROUP BY PartyCode, PartyName)")
        .arg(db::exactSum("PartyBalance"), condition);
}

} // namespace qorb::dbmanager
