/*
 * Builds the SQL of the ledger views, which show an account's entries beside the balance brought
 * forward. The plain ledger combines OpeningBalanceOfLedger, the sum before the period, with
 * LedgerOfAccount, the entries within it. The sales tax ledger takes the same opening balance but
 * gets its entries from two halves, LedgerSV for vouchers of type 'SV' and LedgerWithOutSaleTax
 * for the others. UNION matches columns by position, so these two must list the same columns in
 * the same order.
 */
#include "dbmanager/views.h"

namespace qorb::dbmanager {

// clang-format off
Views ledgerViews() {
    const QString balance = db::exactSum("PartyBalance");
    // Starts at FROM and ends inside the WHERE clause, so a view puts its own SELECT list in front
    // and may append further conditions with AND. Those lists depend on the aliases PB and PI.
    // LedgerSV uses it within a subquery.
    const QString accountInPeriod = QString(R"(
        FROM tblPartyBalance PB JOIN tblPartyInfo PI ON PB.PartyCode = PI.PartyCode
        WHERE PB.PartyCode = %1 AND %2)").arg(parameter("PartyCode"), inPeriod());

    // Grouping by PartyCode makes OpeningBalanceOfLedger return no row, instead of one with NULL,
    // for an account without earlier entries. With 500 brought forward and three entries, Ledger
    // gives three rows that each carry 500; with no entries, its second half gives one row of 500
    // and NULLs; with neither, it is empty. In LedgerSV, a debit of 1180 whose invoice has 180 of
    // tax becomes PartyDR 1000 and SaleTaxPayable 180, and one without a matching invoice keeps
    // its whole debit.
    return {
        {"OpeningBalanceOfLedger", QString(R"(
            SELECT %1 AS Balance, PartyCode FROM tblPartyBalance
            WHERE PartyCode = %2 AND %3 GROUP BY PartyCode)")
            .arg(balance, parameter("PartyCode"), beforePeriod())},

        {"LedgerOfAccount", R"(
            SELECT PI.PartyAddress, PI.PartyPhone, PB.SrNo, PB.VoucherType, PB.VoucherNo, PB.VDate,
                   PB.InvoiceNo, PB.PartyName, PB.PartyCode, PB.PartyDR, PB.PartyCR, PB.PartyDesc, PI.DueDays)"
            + accountInPeriod},

        // A period without entries has one empty row for the balance brought forward. A full join would say
        // the same, but both engines copy all the entries before they make one.
        {"Ledger", R"(
            SELECT COALESCE((SELECT Balance FROM OpeningBalanceOfLedger), 0) AS OpeningBalance, L.*
            FROM LedgerOfAccount L
            UNION ALL
            SELECT O.Balance, L.*
            FROM OpeningBalanceOfLedger O LEFT JOIN (SELECT * FROM LedgerOfAccount LIMIT 0) L ON 1 = 1
            WHERE NOT EXISTS (SELECT 1 FROM LedgerOfAccount))"},

        {"OpeningBalanceOfLedgerLink", QString(R"(
            SELECT %1 AS Balance, PartyCode FROM tblPartyBalance
            WHERE PartyCode = '10-10-000' AND VDate < '1900-01-01' GROUP BY PartyCode)").arg(balance)},

        {"LedgerOfAccountLink", R"(
            SELECT PB.*, PI.PartyAddress, PI.PartyPhone
            FROM tblPartyBalance PB JOIN tblPartyInfo PI ON PB.PartyCode = PI.PartyCode)"},

        // A left join, because a full one would read the whole ledger to show one account.
        {"LedgerLink", R"(
            SELECT COALESCE(O.Balance, 0) AS OpeningBalance, L.*
            FROM LedgerOfAccountLink L LEFT JOIN OpeningBalanceOfLedgerLink O ON O.PartyCode = L.PartyCode)"},

        {"SaleRegisterTaxPayable", R"(
            SELECT PartyCode, InvoiceNo, SUM(Price) AS Price, SUM(SaleTaxPayable) AS SaleTaxPayable, TitleName
            FROM tblInvoice GROUP BY PartyCode, InvoiceNo, TitleName)"},

        {"LedgerWithOutSaleTax", R"(
            SELECT PI.PartyAddress, PI.PartyPhone, PB.SrNo, PB.VoucherType, PB.VoucherNo, PB.VDate,
                   PB.InvoiceNo, PB.PartyName, PB.PartyCode, PB.PartyDR, 0 AS SaleTaxPayable, PB.PartyCR,
                   PB.PartyDesc, PI.DueDays)" + accountInPeriod + " AND PB.VoucherType <> 'SV'"},

        // The debit is split into sales tax and all the rest, so this ledger ends where the plain one does.
        {"LedgerSV", QString(R"(
            SELECT L.PartyAddress, L.PartyPhone, L.SrNo, L.VoucherType, L.VoucherNo, L.VDate, L.InvoiceNo,
                   L.PartyName, L.PartyCode,
                   ROUND((L.PartyDR - COALESCE(S.SaleTaxPayable, 0)) * 10000) / 10000.0 AS PartyDR,
                   COALESCE(S.SaleTaxPayable, 0) AS SaleTaxPayable, L.PartyCR, L.PartyDesc, L.DueDays
            FROM (SELECT PB.*, PI.PartyAddress, PI.PartyPhone, PI.DueDays %1 AND PB.VoucherType = 'SV') L
            LEFT JOIN (SELECT InvoiceNo, TitleName, SUM(SaleTaxPayable) AS SaleTaxPayable FROM tblInvoice
                       WHERE PartyCode = %2 GROUP BY InvoiceNo, TitleName) S
                   ON L.VoucherNo = S.InvoiceNo AND L.TitleName = S.TitleName)")
                         .arg(accountInPeriod, parameter("PartyCode"))},

        {"LedgerOfAccountSaleTax", "SELECT * FROM LedgerSV UNION SELECT * FROM LedgerWithOutSaleTax"},

        {"LedgerSaleTax", R"(
            SELECT COALESCE(O.Balance, 0) AS OpeningBalance, L.PartyAddress, L.PartyPhone, L.SrNo,
                   L.VoucherType, L.VoucherNo, L.VDate, L.InvoiceNo, L.PartyName, L.PartyCode, L.PartyDR,
                   L.PartyCR, L.PartyDesc, L.DueDays, L.SaleTaxPayable
            FROM LedgerOfAccountSaleTax L FULL OUTER JOIN OpeningBalanceOfLedger O
                   ON L.PartyCode = O.PartyCode)"},
    };
}

// clang-format on

} // namespace qorb::dbmanager
