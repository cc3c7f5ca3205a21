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
    // Rows may read otherwise, such as a services margin's, and an account that older books hold outside the
    // chart has only the names of its rows.
    return QString(R"((
        SELECT S.PartyCode,
               COALESCE(PI.PartyName,
                        (SELECT MIN(PartyName) FROM tblPartyBalance WHERE PartyCode = S.PartyCode)) AS PartyName,
               S.PartyBalance
        FROM (SELECT PartyCode, %1 AS PartyBalance FROM tblPartyBalance WHERE %2 GROUP BY PartyCode) S
        LEFT JOIN tblPartyInfo PI ON PI.PartyCode = S.PartyCode))")
        .arg(db::exactSum("PartyBalance"), condition);
}

namespace {

/// Lines and claims of one pass, numbered within their bucket, and the walk that hands each claim in turn to
/// the open line: the walk moves to the next line once the one it fills is full, and stays on the last. It
/// sets out from each bucket's first open line before any claim (claim 0). Each step is one look-up among
/// the pairs of a claim and a line of its bucket, whatever order an engine would join more in.
QString pass(const QString& name, const QStringList& bucket, const QString& lines, const QString& claims) {
    const auto columns = [&](const QString& table) {
        QStringList all;
        for (const QString& column : bucket)
            all << table + '.' + column;
        return all.join(", ");
    };
    const auto same = [&](const QString& one, const QString& other) {
        QStringList all;
        for (const QString& column : bucket)
            all << QString("%1.%3 = %2.%3").arg(one, other, column);
        return all.join(" AND ");
    };
    const QString keys = bucket.join(", ");
    return QString(R"(
        %1Open AS MATERIALIZED (
            SELECT %2, SrNo, Cap, ROW_NUMBER() OVER (PARTITION BY %2 ORDER BY SrNo) AS SlotNo,
                   COUNT(*) OVER (PARTITION BY %2) AS Slots
            FROM (SELECT %2, SrNo, Cap, MAX(SrNo) OVER (PARTITION BY %2) AS LastSrNo FROM (%3) Capped) Lasts
            WHERE Cap > 0 OR SrNo = LastSrNo),
        %1Claims AS MATERIALIZED (
            SELECT %2, SrNo, Quantity, ROW_NUMBER() OVER (PARTITION BY %2 ORDER BY SrNo) AS ClaimNo
            FROM (%4) Bucketed),)")
               .arg(name, keys, lines, claims) +
           QString(R"(
        %1Steps AS MATERIALIZED (
            SELECT %3, C.ClaimNo, C.SrNo AS ClaimSrNo, C.Quantity, S.SlotNo, S.SrNo AS LineSrNo, S.Cap, S.Slots
            FROM %1Claims C JOIN %1Open S ON %4),
        %1(%2, ClaimNo, SlotNo, Cap, Slots, Filled, Quantity, ClaimSrNo, LineSrNo) AS (
            SELECT %5, S.SlotNo - 1, S.SlotNo, S.Cap, S.Slots, CAST(0 AS double precision),
                   CAST(0 AS double precision), S.SrNo, S.SrNo
            FROM %1Open S WHERE S.SlotNo = 1
            UNION ALL
            SELECT %6, T.ClaimNo, T.SlotNo, T.Cap, T.Slots,
                   CAST(CASE WHEN T.SlotNo = W.SlotNo THEN W.Filled + T.Quantity ELSE T.Quantity END
                        AS double precision),
                   CAST(T.Quantity AS double precision), T.ClaimSrNo, T.LineSrNo
            FROM %1 W JOIN %1Steps T ON %7 AND T.ClaimNo = W.ClaimNo + 1
             AND T.SlotNo = CASE WHEN W.Filled >= W.Cap AND W.SlotNo < W.Slots THEN W.SlotNo + 1
                                 ELSE W.SlotNo END))")
               .arg(name, keys, columns("C"), same("S", "C"), columns("S"), columns("W"), same("T", "W"));
}

} // namespace

QString fillings() {
    return QString(R"(
        Telling AS (
            SELECT C.GroupNo, C.SrNo, C.Tell, C.Quantity,
                   EXISTS (SELECT 1 FROM Lines L WHERE L.GroupNo = C.GroupNo AND L.Tell = C.Tell) AS Told
            FROM Claims C WHERE C.SrNo IS NOT NULL),%1,
        ToldFill AS (SELECT LineSrNo, SUM(Quantity) AS Filled FROM ToldWalk WHERE ClaimNo > 0 GROUP BY LineSrNo),%2,
        Filling AS (
            SELECT ClaimSrNo, LineSrNo FROM ToldWalk WHERE ClaimNo > 0
            UNION ALL SELECT ClaimSrNo, LineSrNo FROM RestWalk WHERE ClaimNo > 0))")
        .arg(pass("ToldWalk", {"GroupNo", "Tell"}, "SELECT GroupNo, Tell, SrNo, Quantity AS Cap FROM Lines",
                  "SELECT GroupNo, Tell, SrNo, Quantity FROM Telling WHERE Told"),
             pass("RestWalk", {"GroupNo"},
                  "SELECT L.GroupNo, L.SrNo, L.Quantity - COALESCE(F.Filled, 0) AS Cap FROM Lines L "
                  "LEFT JOIN ToldFill F ON F.LineSrNo = L.SrNo",
                  "SELECT GroupNo, SrNo, Quantity FROM Telling WHERE NOT Told"));
}

} // namespace qorb::dbmanager
