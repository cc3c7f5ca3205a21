/*
 * Builds the SELECT texts of the views behind the balance lists, the recovery reports and the
 * ageing reports. Helpers supply the shared pieces as text: listedAccounts() and position() for
 * balances, movement() for one sum per account, movementOfParty() for a sum inside another query.
 * The period is not fixed in the texts but comes in through conditions such as inPeriod() and
 * upToEndDate(). A view that reads another, as AllPartiesRecoveryReport and AgingReport do, is
 * listed after the ones it reads.
 */
#include "dbmanager/views.h"

namespace qorb::dbmanager {
namespace {

/// The sums of the accounts in the debit/credit list, with their particulars.
QString listedAccounts(const QString& condition) {
    // Starts at FROM and ends inside WHERE, so a caller puts its columns in front and may add
    // further conditions with AND. The cross join lends the columns of tblQTClientInfo to each
    // account, which works only while that table holds exactly one row: none would empty the list,
    // and two would double it.
    return QString(R"(
        FROM %1 PB JOIN tblPartyInfo PI ON PB.PartyCode = PI.PartyCode CROSS JOIN tblQTClientInfo CI
        WHERE PB.PartyCode IN (SELECT PartyCode FROM tblDBCR))")
        .arg(accountSums(condition));
}

QString position(const QString& condition) {
    // AND binds tighter than OR, so an OR within nonZeroOrGroup has to stay in brackets of its
    // own.
    return QString("SELECT PB.PartyBalance, PB.PartyCode, PB.PartyName, PI.PartyPhone "
                   "%1 AND %2 ORDER BY PB.PartyCode")
        .arg(listedAccounts(condition), nonZeroOrGroup);
}

/// The net movement of each account over the ledger rows that meet `condition`.
QString movement(const QString& column, const QString& condition) {
    // An account with no matching rows gets no line at all. The text stops at GROUP BY, so that
    // callers can append HAVING or ORDER BY.
    return QString("SELECT PartyCode, %1 AS %2 FROM tblPartyBalance WHERE %3 GROUP BY PartyCode")
        .arg(db::exactSum("PartyBalance"), column, condition);
}

/// The same for the party PI alone, from its own stretch of the index.
QString movementOfParty(const QString& condition) {
    // Works only inside a query that calls tblPartyInfo PI. A sum that is null becomes 0, so the
    // party keeps its line, unlike in movement().
    return QString("COALESCE((SELECT %1 FROM tblPartyBalance WHERE PartyCode = PI.PartyCode AND %2), 0)")
        .arg(db::exactSum("PartyBalance"), condition);
}

} // namespace

// clang-format off
Views positionViews() {
    // CreditList and DebitList compare strictly, so an account at zero is in neither. In
    // AllPartiesRecoveryReport the left join keeps a party without rows in the period, with its
    // PartyDR, PartyCR and PartyBalance null; the LIKE pattern drops codes such as 14-10-000 and
    // keeps 19-10-001.
    return {
        {.name = "PartyPosition", .select = position(inPeriod()), .keepsStoredDefinition = true},

        {"PartyPositionSingleDate", position(upToEndDate())},

        {"CreditList", R"(
            SELECT PB.PartyBalance, PB.PartyCode, PB.PartyName, CI.EDate, CI.SDate, CI.QTClientAddress,
                   CI.QTClientName, PI.PartyPhone, PI.PartyAddress)"
            + listedAccounts(inPeriod()) + " AND PB.PartyBalance < 0"},

        {"DebitList", R"(
            SELECT PB.PartyBalance, PB.PartyCode, PB.PartyName, CI.SDate, CI.EDate, CI.QTClientName,
                   CI.QTClientAddress, PI.PartyPhone, PI.PartyAddress)"
            + listedAccounts(inPeriod()) + " AND PB.PartyBalance > 0"},

        {"OpeningBalanceOfRecovery", QString(R"(
            SELECT %1 AS OpeningBalance, PI.PartyCode, PI.PartyName, PI.CareOf
            FROM tblPartyInfo PI ORDER BY PI.PartyCode)").arg(movementOfParty(beforePeriod()))},

        {"PartiesRecoveryReport", QString(R"(
            SELECT PartyCode, %1 AS PartyDR, %2 AS PartyCR, %3 AS PartyBalance
            FROM tblPartyBalance WHERE %4 GROUP BY PartyCode ORDER BY PartyCode)")
             .arg(db::exactSum("PartyDR"), db::exactSum("PartyCR"), db::exactSum("PartyBalance"),
                   inPeriod())},

        {"AllPartiesRecoveryReport", R"(
            SELECT OB.PartyCode, OB.PartyName, OB.OpeningBalance, RB.PartyDR, RB.PartyCR, RB.PartyBalance,
                   OB.CareOf
            FROM OpeningBalanceOfRecovery OB LEFT JOIN PartiesRecoveryReport RB ON OB.PartyCode = RB.PartyCode
            WHERE OB.PartyCode IN (SELECT PartyCode FROM tblDBCR) AND OB.PartyCode NOT LIKE '%__-__-000'
            ORDER BY OB.PartyCode)"},
    };
}

Views ageingViews(const db::Dialect& dialect) {
    // The first arg() fills the dialect's lowest numbered place with EDate, the second the next
    // one with the days.
    const auto daysAgo = [&](int days) { return parameter(dialect.daysBefore.arg("EDate").arg(days)); };
    // BETWEEN needs the earlier date first, hence the oldest day. With an EDate of 2024-03-31,
    // aged(31, 60) runs from 2024-01-31 to 2024-02-29, both included.
    const auto aged = [&](int youngest, int oldest) {
        return QString("VDate BETWEEN %1 AND %2").arg(daysAgo(oldest), daysAgo(youngest));
    };
    // Day 90 itself belongs to the bucket of 61 to 90 days, so this one begins at day 91 and no
    // day is counted twice.
    const QString longAgo = "VDate < " + daysAgo(90);
    const QString byCode = " ORDER BY PartyCode";

    // AgeingReportPeriod picks its parties by their whole balance up to the end date, and a bucket
    // may still be negative, being a net movement. The code bounds are compared as text. In its
    // LIKE pattern no digit follows the percent sign, so arg() leaves it alone.
    return {
        {"PartyBalanceEmpty", R"(
            SELECT SrNo, VDate, VoucherType, VoucherNo, PartyDR, PartyCR, PartyBalance, TotalDR
            FROM tblPartyBalanceEmpty ORDER BY VDate DESC, SrNo DESC)"},

        {"AgingReport", QString(R"(
            SELECT SrNo, VDate, VoucherNo, PartyDR, TotalDR, %1 AS Days
            FROM PartyBalanceEmpty ORDER BY SrNo DESC)").arg(dialect.ageInDays.arg("VDate"))},

        {"AgingBalance",
         movement("OpeningBalance", "PartyCode = " + parameter("PartyCode") + " AND " + upToEndDate())},

        {"AgingDetail", QString(R"(
            SELECT SrNo, VoucherType, VoucherNo, VDate, InvoiceNo, PartyName, PartyCode, PartyDR, PartyCR,
                   PartyDesc
            FROM tblPartyBalance WHERE PartyCode = %1 ORDER BY SrNo DESC)").arg(parameter("PartyCode"))},

        {"AgeingBalance", QString("SELECT PartyCode, PartyName, PartyBalance AS AgeingBalance FROM %1 PB")
                                  .arg(accountSums(upToEndDate())) + byCode},

        {"AgeingDays30",
         movement("Days30", aged(0, 30)) + " HAVING " + db::exactSum("PartyBalance") + " <> 0"},
        {"AgeingDays31_60", movement("Days31_60", aged(31, 60)) + byCode},
        {"AgeingDays61_90", movement("Days61_90", aged(61, 90)) + byCode},
        {"AgeingDaysAbove90", movement("DaysAbove90", longAgo) + byCode},

        // The buckets are summed only for the parties listed.
        {"AgeingReportPeriod", QString(R"(
            SELECT PI.PartyCode, PI.PartyName, OB.PartyBalance AS AgeingBalance,
                   %1 AS Days30, %2 AS Days31_60, %3 AS Days61_90, %4 AS DaysAbove90
            FROM %5 OB JOIN tblPartyInfo PI ON PI.PartyCode = OB.PartyCode
            WHERE PI.PartyCode NOT LIKE '%__-__-000' AND OB.PartyBalance > 0 ORDER BY PI.PartyCode)")
             .arg(movementOfParty(aged(0, 30)), movementOfParty(aged(31, 60)), movementOfParty(aged(61, 90)),
                  movementOfParty(longAgo),
                  accountSums("PartyCode BETWEEN '14-00-000' AND '18-99-999' AND " + upToEndDate()))},
    };
}

// clang-format on

} // namespace qorb::dbmanager
