#include "vouchers/bill_status_book.h"

namespace qorb::vouchers {

Rows billsWithStatus(db::Connection& db, const QString& partyCode, const Period& period,
                     const QString& status) {
    return db.rows("SELECT InvoiceNo, TermsOfSale, ValueIncludingTax, TitleName FROM SaleRegisterSummary "
                   "WHERE InvoiceDate BETWEEN ? AND ? AND PartyCode = ? AND Status = ? "
                   "ORDER BY InvoiceNo, TitleName",
                   {period.from, period.to, partyCode, status});
}

Outcome<> setBillStatus(db::Connection& db, const Row& bill, const QString& status) {
    if (db.update("tblInvoice", {{"Status", status}}, "InvoiceNo = ? AND TermsOfSale = ? AND TitleName = ?",
                  {bill["InvoiceNo"], bill["TermsOfSale"], bill["TitleName"]}) == 0)
        return Refusal{"Invoice not found, it has been modified or deleted meanwhile"};
    return {};
}

} // namespace qorb::vouchers
