/*
 * Builds the SQL of the views on accounts and their balances, each paired with its name; no query
 * runs here. Views that need one balance per account read from accountSums, while those that need
 * a single total use db::exactSum directly. TrialBalanceWithClosing and CashVoucher select from
 * other views by name, and each is listed after the ones it reads.
 */
#include "dbmanager/views.h"

namespace qorb::dbmanager {
namespace {

// The default condition holds for every row, so BalanceSheet, which passes none, is limited by
// neither date nor account.
QString balances(const QString& condition = "1 = 1") {
    // One arg call fills both places in a single pass. Chained calls would also replace any %1 or
    // %2 that the first text brought with it.
    return QString("SELECT PB.PartyBalance, PB.PartyCode, PB.PartyName FROM %1 PB WHERE %2")
        .arg(accountSums(condition), nonZeroOrGroup);
}

// The condition goes into accountSums because its bare PartyCode would be ambiguous in the outer
// WHERE, where PB and PI both have that column. The inner join drops a balance whose account has
// no row in tblPartyInfo.
QString balancesWithContact(const QString& condition) {
    return QString(R"(
        SELECT PB.PartyBalance, PB.PartyCode, PB.PartyName, PI.CareOf, PI.PartyPhone, PI.PartyAddress
        FROM %1 PB JOIN tblPartyInfo PI ON PB.PartyCode = PI.PartyCode WHERE %2)")
        .arg(accountSums(condition), nonZeroOrGroup);
}

} // namespace

// clang-format off
Views balanceViews() {
    const QString balance = db::exactSum("PartyBalance");
    // The closing date splits the accounts from '20-00-000' on without overlap. With a last
    // closing on 30 June, an entry of that day counts in TrialBalanceProfitAndLossWithClosing (<=)
    // and one of 1 July in TrialBalanceExpenses (>). With no closing date MAX gives NULL, neither
    // comparison holds, and the former view has no row.
    return {
        {"ChartOfAccount", R"(
            SELECT PartyCode, PartyName, PartyAddress, PartyPhone, PartyFax, PartyEmail, PartySaleTaxNo
            FROM tblPartyInfo ORDER BY PartyCode)"},

        {"TrialBalance", QString(R"(
            SELECT PB.PartyBalance, PB.PartyCode, PB.PartyName, CI.SDate, CI.EDate
            FROM %1 PB CROSS JOIN tblQTClientInfo CI WHERE PB.PartyBalance <> 0)")
            .arg(accountSums(inPeriod()))},

        {"TrialBalanceUptoDate", QString(R"(
            SELECT PB.PartyBalance, PB.PartyCode, PB.PartyName, CI.QTClientName, CI.QTClientAddress, CI.SDate,
                   CI.EDate, PI.CareOf, PI.PartyPhone, PI.PartyAddress
            FROM %1 PB JOIN tblPartyInfo PI ON PB.PartyCode = PI.PartyCode CROSS JOIN tblQTClientInfo CI
            WHERE %2)").arg(accountSums(), nonZeroOrGroup)},

        {"TrialBalanceUpToCash", balancesWithContact("PartyCode < '19-99-999'")},

        {"TrialBalanceExpenses",
         balancesWithContact("PartyCode >= '20-00-000' "
                             "AND VDate > (SELECT MAX(ClosingDate) FROM tblClosingDate)")},

        {"TrialBalanceProfitAndLossWithClosing", QString(R"(
            SELECT PB.PartyBalance, CI.QTClientName, CI.QTClientAddress, CI.SDate, CI.EDate, CD.ClosingDate
            FROM (SELECT %1 AS PartyBalance FROM tblPartyBalance
                  WHERE PartyCode >= '20-00-000'
                   AND VDate <= (SELECT MAX(ClosingDate) FROM tblClosingDate)) PB
            CROSS JOIN (SELECT MAX(ClosingDate) AS ClosingDate FROM tblClosingDate) CD
            CROSS JOIN tblQTClientInfo CI WHERE PB.PartyBalance <> 0)").arg(balance)},

        {"TrialBalanceWithClosing",
         "SELECT * FROM TrialBalanceUpToCash UNION ALL SELECT * FROM TrialBalanceExpenses"},

        {"BalanceSheet", balances()},

        {"BalanceSheetSingleDate", balances(upToEndDate())},

        {"ProfitAndLoss", QString(R"(
            SELECT PB.PartyBalance, PB.PartyCode, CI.SDate, CI.EDate, PB.PartyName
            FROM %1 PB CROSS JOIN tblQTClientInfo CI WHERE PB.PartyBalance <> 0)")
                              .arg(accountSums("PartyCode > '20-10-000' AND " + inPeriod()))},

        {"CashAndBankUptoDate", balancesWithContact("PartyCode BETWEEN '19-10-000' AND '19-99-999'")},

        {"PreviousCash",
         QString("SELECT %1 AS Balance FROM tblPartyBalance WHERE PartyCode = '19-10-001' AND %2")
                             .arg(balance, beforePeriod())},

        {"CashVoucher", QString(R"(
            SELECT VoucherNo, VoucherType, PartyName, PartyDR, PartyCR, PartyDesc, PartyBalance, VDate,
                   PartyCode, InvoiceNo, COALESCE((SELECT Balance FROM PreviousCash), 0) AS Balance
            FROM tblPartyBalance WHERE %1 AND VoucherType IN ('CP', 'CR') AND PartyCode <> '19-10-001'
            ORDER BY PartyCR, PartyDR)").arg(inPeriod())},
    };
}

// clang-format on

} // namespace qorb::dbmanager
