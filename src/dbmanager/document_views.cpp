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
            SELECT PartyCode, PartyName, PartyDesc, PartyDR, PartyCR, VoucherType, VoucherNo, VDate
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

        // Equal lines are each a row of their own, and no quantity is counted twice: a challan line
        // delivers only the first of the order's lines that it matches.
        {"PoDcStatus", R"(
            WITH Ordered AS (
                SELECT SrNo, PartyPONo, PartyName, VDate, Description, Quantity, TitleName, JobNo,
                       ROW_NUMBER() OVER (PARTITION BY PartyPONo, PartyName, TitleName, Description
                                          ORDER BY SrNo) AS Nth
                FROM tblPurchaseOrder)
            SELECT PO.PartyPONo, PO.PartyName, PO.VDate AS PODate, PO.Description AS PODesc,
                   PO.Quantity AS POQuantity, PO.TitleName, DC.DeliveryChallanNo, DC.VDate AS DCDate,
                   DC.Quantity AS DCQuantity, DC.DemandNo, DC.GateEntryNo, PO.JobNo, PO.SrNo AS POSrNo
            FROM Ordered PO LEFT JOIN tblDeliveryChallan DC
              ON PO.Nth = 1 AND PO.PartyPONo = DC.PONo AND PO.PartyName = DC.PartyName
             AND PO.TitleName = DC.TitleName AND PO.Description = DC.Description)"},

        {"DeliveryChallan", "SELECT * FROM tblDeliveryChallan ORDER BY DeliveryChallanNo"},

        {"DeliveryChallanSummary", R"(
            SELECT DISTINCT DeliveryChallanNo AS DC, PartyName, PartyCode, VDate, PONo, TitleName
            FROM DeliveryChallan ORDER BY TitleName, VDate, DeliveryChallanNo)"},

        // In the status report's order, a challan's lines as they were entered. A line that repeats an
        // earlier one of its challan word for word is billed by no invoice line (unlike the order lines,
        // the whole year's challans are read at once, and grouping them costs less than numbering them).
        {"DcInvoiceStatus", R"(
            WITH Repeated AS (
                SELECT Later.SrNo FROM tblDeliveryChallan Later
                JOIN (SELECT TitleName, DeliveryChallanNo, DemandNo, PartyName, Description,
                             MIN(SrNo) AS FirstSrNo
                      FROM tblDeliveryChallan
                      GROUP BY TitleName, DeliveryChallanNo, DemandNo, PartyName, Description
                      HAVING COUNT(*) > 1) Equal
                  ON Later.TitleName = Equal.TitleName AND Later.DeliveryChallanNo = Equal.DeliveryChallanNo
                 AND Later.DemandNo = Equal.DemandNo AND Later.PartyName = Equal.PartyName
                 AND Later.Description = Equal.Description AND Later.SrNo > Equal.FirstSrNo)
            SELECT DC.PONo, DC.PartyName, DC.VDate AS DCDate, DC.Description AS DcDesc,
                   DC.Quantity AS DCQuantity, INV.InvoiceNo, INV.InvoiceDate AS InvDate,
                   INV.Quantity AS InvQuantity, DC.DeliveryChallanNo, INV.Description, DC.TitleName,
                   DC.SrNo AS DCSrNo
            FROM tblDeliveryChallan DC LEFT JOIN tblInvoice INV
              ON INV.ChallanNo = CAST(DC.DeliveryChallanNo AS text) AND INV.JobNo = DC.DemandNo
             AND INV.TitleName = DC.TitleName AND INV.PartyName = DC.PartyName
             AND INV.Description = DC.Description AND DC.SrNo NOT IN (SELECT SrNo FROM Repeated)
            ORDER BY DC.DeliveryChallanNo, DCDate, DCSrNo, INV.InvoiceNo, InvQuantity)"},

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
