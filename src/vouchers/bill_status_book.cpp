#include "vouchers/bill_status_book.h"

namespace qorb::vouchers {

Rows billsWithStatus(db::Connection& db, const QString& partyCode, const Period& period,
                     const QString& status) {
    // The summary has a row for each challan that an invoice delivers, but a click marks the whole invoice.
    return db.rows("SELECT InvoiceNo, TermsOfSale, SUM(ValueIncludingTax) AS ValueIncludingTax, TitleName "
                   "FROM SaleRegisterSummary "
                   "WHERE InvoiceDate BETWEEN ? AND ? AND PartyCode = ? AND Status = ? "
                   "GROUP BY InvoiceNo, TermsOfSale, TitleName ORDER BY InvoiceNo, TitleName",
                   {period.from, period.to, partyCode, status});
}

Outcome<> setBillStatus(db::Connection& db, const Row& bill, const QString& status) {
    if (db.update("tblInvoice", {{"Status", status}}, "InvoiceNo = ? AND TermsOfSale = ? AND TitleName = ?",
                  {bill["InvoiceNo"], bill["TermsOfSale"], bill["TitleName"]}) == 0)
        return Refusal{"Invoice not found, it has been modified or deleted meanwhile"};
    return {};
}

} // namespace qorb::vouchers
