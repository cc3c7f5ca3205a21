#include "dbmanager/views.h"

namespace qorb::dbmanager {

// clang-format off
Views documentViews(const db::Dialect& dialect) {
    return {
        // Vouchers and cheques

        {"VoucherListing", "SELECT * FROM tblPartyBalance ORDER BY VDate, VoucherType, VoucherNo, SrNo"},

        // Without the cash line that a cash voucher adds itself, on the side opposite its typed lines, as
        // the voucher window leaves it out. A cash line typed into any voucher is printed.
        {"SingleVoucher", R"(
            SELECT PartyCode, PartyName, PartyDesc, PartyDR, PartyCR, VoucherType, VoucherNo, VDate, SrNo
            FROM tblPartyBalance
            WHERE NOT (PartyCode = '19-10-001' AND (VoucherType = 'CP' AND PartyDR = 0
                                                   OR VoucherType = 'CR' AND PartyCR = 0)))"},

        {"PostDatedCheque", R"(
            SELECT VDate, ChequeDate, PartyName, BankName, Amount, Description, EntryDate, Status
            FROM tblPostDatedCheque ORDER BY VDate)"},

        // Sales

        {"GetVoucherNoForBill", QString(R"(
            SELECT VoucherNo, PartyCode, MIN(SrNo) AS SrNo, TitleName FROM tblPartyBalance
            WHERE VoucherType = 'SV' AND VoucherNo = %1 AND PartyName = %2 AND PartyCode <> '20-10-002'
            GROUP BY VoucherNo, PartyCode, TitleName ORDER BY VoucherNo)")
                                    .arg(parameter("VoucherNo"), parameter("PartyName"))},

        // Balance is what the customer owed over everything entered before the invoice.
        {"Bill", QString(R"(
            WITH Earlier AS MATERIALIZED (
                SELECT VN.PartyCode, VN.TitleName,
                       (SELECT %1 FROM tblPartyBalance PB
                        WHERE PB.PartyCode = VN.PartyCode AND PB.SrNo < VN.SrNo) AS Balance
                FROM GetVoucherNoForBill VN)
            SELECT INV.InvoiceNo, INV.Description, INV.PONo, INV.Rate, INV.Quantity, INV.Price,
                   INV.RateOfSaleTax, INV.SaleTaxPayable, INV.ValueIncludingTax, INV.InvoiceDate,
                   INV.PartyName, PI.PartyDesc, INV.PartyCode, INV.SrNo, INV.ChallanNo, INV.GateEntryNo,
                   INV.TermsOfSale, INV.TitleName, COALESCE(Earlier.Balance, 0) AS Balance, INV.CED, INV.JobNo
            FROM tblInvoice INV JOIN tblPartyInfo PI ON INV.PartyCode = PI.PartyCode
            JOIN Earlier ON Earlier.PartyCode = INV.PartyCode AND Earlier.TitleName = INV.TitleName
            WHERE INV.InvoiceNo = %2 ORDER BY INV.TermsOfSale, INV.SrNo)")
                     .arg(db::exactSum("PB.PartyBalance"), parameter("InvoiceNo"))},

        {"SaleTaxInvoice", QString(R"(
            SELECT INV.InvoiceNo, INV.Description, INV.PONo, INV.Rate, INV.Quantity, INV.Price,
                   INV.RateOfSaleTax, INV.SaleTaxPayable, INV.ValueIncludingTax, PI.PartyName,
                   PI.PartySaleTaxNo, PI.PartyAddress, INV.InvoiceDate, PI.PartyCode, PI.PartyPhone,
                   PI.PartyFax, PI.PartyEmail, INV.ChallanNo, INV.GateEntryNo, INV.TermsOfSale, INV.SrNo,
                   INV.Type, INV.TitleName, INV.JobNo, INV.CED, INV.InvoiceDesc, INV.DTRE, INV.Weight,
                   PI.PartyNTN, INV.FurtherTax, INV.DescCode
            FROM tblInvoice INV JOIN tblPartyInfo PI ON INV.PartyCode = PI.PartyCode
            WHERE INV.InvoiceNo = %1 ORDER BY INV.TermsOfSale, INV.SrNo)").arg(parameter("InvoiceNo"))},

        {"ClientDetail", "SELECT * FROM tblInvoice"},

        {"SaleRegister", QString(R"(
            SELECT INV.InvoiceNo, INV.InvoiceDate, INV.Quantity, INV.Price, INV.SaleTaxPayable, PI.PartyName,
                   PI.PartySaleTaxNo, INV.TermsOfSale, INV.PartyCode, INV.InvoiceDesc, INV.Rate, INV.Weight,
                   INV.RateOfSaleTax, INV.TitleName, INV.ValueIncludingTax
            FROM tblInvoice INV JOIN tblPartyInfo PI ON INV.PartyCode = PI.PartyCode
            WHERE INV.InvoiceDate BETWEEN %1 AND %2)").arg(parameter("SDate"), parameter("EDate"))},

        // The month of the period's first day. Dates are compared as dates, never as text, whose form
        // depends on the engine and its settings.
        {"SaleSummary", QString(R"(
            SELECT SUM(INV.SaleTaxPayable) AS SaleTaxPayable, PI.PartyName, PI.PartySaleTaxNo, INV.PartyCode,
                   COUNT(INV.InvoiceNo) AS TotalInvoiceNo
            FROM tblInvoice INV JOIN tblPartyInfo PI ON INV.PartyCode = PI.PartyCode
            WHERE INV.InvoiceDate >= %1 AND INV.InvoiceDate < %2
            GROUP BY PI.PartyName, PI.PartySaleTaxNo, INV.PartyCode)")
                            .arg(parameter(dialect.monthStart.arg("SDate", "0")),
                                 parameter(dialect.monthStart.arg("SDate", "1")))},

        {"SaleRegisterSummary", R"(
            SELECT InvoiceNo, PartyName, PartyCode, InvoiceDate, ChallanNo, TitleName, SUM(Price) AS Price,
                   SUM(ValueIncludingTax) AS ValueIncludingTax, Status, TermsOfSale
            FROM tblInvoice
            GROUP BY InvoiceNo, PartyName, PartyCode, InvoiceDate, ChallanNo, TitleName, Status, TermsOfSale
            ORDER BY TitleName, InvoiceDate, InvoiceNo)"},

        // Orders, challans, job cards and other services. Documents meet by their texts, not by keys.

        {"PurchaseOrder", R"(
            SELECT PO.RecordNo, PO.PONo, PO.PartyName, PO.PartyCode, PO.VDate, PO.DemandDate, PO.Description,
                   PO.JobNo, PO.DemandNo, PO.Quantity, PO.UnitPrice, PO.Type, PI.PartyAddress, PI.PartyPhone,
                   PO.TitleName, PO.PartyPONo
            FROM tblPurchaseOrder PO JOIN tblPartyInfo PI ON PO.PartyCode = PI.PartyCode
            ORDER BY PO.PONo, PO.RecordNo)"},

        // Each challan line is listed once, under the order line that it delivers (fillings()): of the
        // customer's order lines equal to it, the one of its demand number where that tells. A report of one
        // customer looks for the equal lines of its own lines alone, by index, and works out the filling
        // only when it has some.
        {"PoDcStatus", R"(
            WITH RECURSIVE Repeats AS (
                SELECT PartyPONo, PartyName, TitleName, Description, MIN(SrNo) AS GroupNo
                FROM tblPurchaseOrder GROUP BY PartyPONo, PartyName, TitleName, Description
                HAVING COUNT(*) > 1),
            Lines AS MATERIALIZED (
                SELECT R.GroupNo, PO.SrNo, PO.DemandNo AS Tell, PO.Quantity
                FROM Repeats R LEFT JOIN tblPurchaseOrder PO
                  ON PO.PartyPONo = R.PartyPONo AND PO.PartyName = R.PartyName
                 AND PO.TitleName = R.TitleName AND PO.Description = R.Description),
            Claims AS MATERIALIZED (
                SELECT R.GroupNo, DC.SrNo, DC.DemandNo AS Tell, DC.Quantity
                FROM Repeats R LEFT JOIN tblDeliveryChallan DC
                  ON DC.PONo = R.PartyPONo AND DC.PartyName = R.PartyName
                 AND DC.TitleName = R.TitleName AND DC.Description = R.Description),)"
            + fillings() + R"(
            SELECT PO.PartyPONo, PO.PartyName, PO.VDate AS PODate, PO.Description AS PODesc,
                   PO.Quantity AS POQuantity, PO.TitleName, DC.DeliveryChallanNo, DC.VDate AS DCDate,
                   DC.Quantity AS DCQuantity, DC.DemandNo, DC.GateEntryNo, PO.JobNo, PO.SrNo AS POSrNo
            FROM tblPurchaseOrder PO LEFT JOIN tblDeliveryChallan DC
              ON PO.PartyPONo = DC.PONo AND PO.PartyName = DC.PartyName
             AND PO.TitleName = DC.TitleName AND PO.Description = DC.Description
             AND (NOT EXISTS (SELECT 1 FROM tblPurchaseOrder Twin
                              WHERE Twin.PartyName = PO.PartyName AND Twin.PartyPONo = PO.PartyPONo
                                AND Twin.TitleName = PO.TitleName AND Twin.Description = PO.Description
                                AND Twin.SrNo <> PO.SrNo)
                  OR (DC.SrNo, PO.SrNo) IN (SELECT ClaimSrNo, LineSrNo FROM Filling)))"},

        {"DeliveryChallan", "SELECT * FROM tblDeliveryChallan ORDER BY DeliveryChallanNo"},

        {"DeliveryChallanSummary", R"(
            SELECT DISTINCT DeliveryChallanNo AS DC, PartyName, PartyCode, VDate, PONo, TitleName
            FROM DeliveryChallan ORDER BY TitleName, VDate, DeliveryChallanNo)"},

        // In the status report's order, a challan's lines as they were entered, each invoice line under the
        // challan line that it bills (fillings()): of the challan's lines equal to it, the one of its order
        // number where that tells. The whole year's challans are read at once, so they are joined to the
        // invoices plainly, in order, which an engine may share out among processes; only then do the equal
        // lines keep just the pairs that fill them, and one that nothing fills keeps a single row with the
        // invoice left empty. The equal lines are found by grouping on all five texts at once: a first grouping
        // on the challan and description alone costs less, but leaves PostgreSQL reckoning with a handful of
        // equal lines, and where the descriptions are many it would look up their invoices one by one, which
        // takes minutes when there are thousands.
        {"DcInvoiceStatus", R"(
            WITH RECURSIVE Repeats AS (
                SELECT TitleName, DeliveryChallanNo, DemandNo, PartyName, Description, MIN(SrNo) AS GroupNo
                FROM tblDeliveryChallan
                GROUP BY TitleName, DeliveryChallanNo, DemandNo, PartyName, Description
                HAVING COUNT(*) > 1),
            EqualLines AS MATERIALIZED (
                SELECT R.GroupNo, DC.SrNo, DC.PONo AS Tell, DC.Quantity
                FROM Repeats R LEFT JOIN tblDeliveryChallan DC
                  ON DC.TitleName = R.TitleName AND DC.DeliveryChallanNo = R.DeliveryChallanNo
                 AND DC.DemandNo = R.DemandNo AND DC.PartyName = R.PartyName
                 AND DC.Description = R.Description),
            AllClaims AS MATERIALIZED (
                SELECT R.GroupNo, INV.SrNo, INV.PONo AS Tell, INV.Quantity, INV.ChallanSrNo
                FROM Repeats R LEFT JOIN tblInvoice INV
                  ON INV.ChallanNo = CAST(R.DeliveryChallanNo AS text) AND INV.JobNo = R.DemandNo
                 AND INV.TitleName = R.TitleName AND INV.PartyName = R.PartyName
                 AND INV.Description = R.Description),
            Picked AS MATERIALIZED (
                SELECT C.SrNo AS ClaimSrNo, C.ChallanSrNo AS LineSrNo, C.Quantity
                FROM AllClaims C JOIN EqualLines L ON L.GroupNo = C.GroupNo AND L.SrNo = C.ChallanSrNo),
            Lines AS MATERIALIZED (
                SELECT L.GroupNo, L.SrNo, L.Tell, L.Quantity - COALESCE(P.Quantity, 0) AS Quantity
                FROM EqualLines L
                LEFT JOIN (SELECT LineSrNo, SUM(Quantity) AS Quantity FROM Picked GROUP BY LineSrNo) P
                  ON P.LineSrNo = L.SrNo),
            Claims AS MATERIALIZED (
                SELECT GroupNo, SrNo, Tell, Quantity FROM AllClaims
                WHERE SrNo IS NULL OR SrNo NOT IN (SELECT ClaimSrNo FROM Picked)),)"
            + fillings() + R"(,
            Filled AS MATERIALIZED (
                SELECT ClaimSrNo, LineSrNo FROM Filling UNION ALL SELECT ClaimSrNo, LineSrNo FROM Picked),
            Unfilled AS MATERIALIZED (
                SELECT L.SrNo AS LineSrNo,
                       COALESCE((SELECT MIN(C.SrNo) FROM AllClaims C WHERE C.GroupNo = L.GroupNo), 0)
                           AS FirstClaim
                FROM EqualLines L WHERE L.SrNo NOT IN (SELECT LineSrNo FROM Filled))
            SELECT PONo, PartyName, DCDate, DcDesc, DCQuantity,
                   CASE WHEN DCSrNo IN (SELECT LineSrNo FROM Unfilled) THEN NULL ELSE InvoiceNo END AS InvoiceNo,
                   CASE WHEN DCSrNo IN (SELECT LineSrNo FROM Unfilled) THEN NULL ELSE InvDate END AS InvDate,
                   CASE WHEN DCSrNo IN (SELECT LineSrNo FROM Unfilled) THEN NULL ELSE InvQuantity END
                       AS InvQuantity,
                   DeliveryChallanNo,
                   CASE WHEN DCSrNo IN (SELECT LineSrNo FROM Unfilled) THEN NULL ELSE Description END
                       AS Description,
                   TitleName, DCSrNo
            FROM (SELECT DC.PONo, DC.PartyName, DC.VDate AS DCDate, DC.Description AS DcDesc,
                         DC.Quantity AS DCQuantity, INV.InvoiceNo, INV.InvoiceDate AS InvDate,
                         INV.Quantity AS InvQuantity, DC.DeliveryChallanNo, INV.Description, DC.TitleName,
                         DC.SrNo AS DCSrNo, INV.SrNo AS InvSrNo
                  FROM tblDeliveryChallan DC LEFT JOIN tblInvoice INV
                    ON INV.ChallanNo = CAST(DC.DeliveryChallanNo AS text) AND INV.JobNo = DC.DemandNo
                   AND INV.TitleName = DC.TitleName AND INV.PartyName = DC.PartyName
                   AND INV.Description = DC.Description
                  ORDER BY DC.DeliveryChallanNo, DC.VDate, DC.SrNo, INV.InvoiceNo, INV.Quantity) Pairs
            WHERE DCSrNo NOT IN (SELECT SrNo FROM EqualLines)
               OR (InvSrNo, DCSrNo) IN (SELECT ClaimSrNo, LineSrNo FROM Filled)
               OR (COALESCE(InvSrNo, 0), DCSrNo) IN (SELECT FirstClaim, LineSrNo FROM Unfilled)
            ORDER BY DeliveryChallanNo, DCDate, DCSrNo, InvoiceNo, InvQuantity)"},

        {"JobCard", "SELECT * FROM tblJobCard"},

        {.name = "OtherServices", .select = R"(
            SELECT VoucherType, VoucherNo, ServiceDate, PartyName, Service, ServiceAmount, SupplierName,
                   SupplierAmount, InvoiceNo
            FROM tblOtherServices ORDER BY ServiceDate, VoucherType, VoucherNo)",
         .keepsStoredDefinition = true},

        // Stock and payroll

        {"Stock", QString(R"(
            SELECT Type, SUM(Units) AS Units, %1 AS UnitPrice, SUM(Issue) AS Issue, VDate, BrandName
            FROM tblStock GROUP BY Type, VDate, BrandName)").arg(db::exactSum("UnitPrice"))},

        {"PurchaseRegister", "SELECT * FROM tblPurchaseStock"},

        {"EmployeeList", R"(
            SELECT EmployeeCode, EmployeeName, Salary, InDate, IncrementDate, Status
            FROM tblEmployeeInfo ORDER BY Status)"},

        {"EmployeeSalary", R"(
            SELECT VDate, EmployeeName, Balance, EmployeeSalary, OverTime, Holidays, OverDays, OTAmount,
                   TotalSalary, Advance, VoucherNo, EmployeeCode
            FROM tblEmployeeSalary)"},
    };
}

// clang-format on

} // namespace qorb::dbmanager
