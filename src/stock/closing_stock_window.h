#pragma once

#include "stock/closing_stock_book.h"
#include "stock/voucher_form.h"

namespace qorb::stock {

/// Takes the goods that are left at the end of a period out of the purchase accounts.
class frmClosingStock : public VoucherForm {
public:
    explicit frmClosingStock(Session& session);

private:
    ClosingLine typedLine() const { return {txtItemDesc.text(), txtAmount.amount(), typedAccounts()}; }
    qint64 nextRecordNo() const override;
    HeldDocument heldVoucher(qint64 number) const override { return heldClosing(db(), number); }
    void showVoucher();
    void showLines(Rows lines);

    /// Shows the line and holds its voucher, both as they are stored now.
    void pick(const Row& line);
    void newVoucher();
    void save();
    void modify();
    void remove();
    void turnToNextLine();
    /// Of each write, whether it was written. After a refusal the next visit to the number box shows the
    /// voucher again as it is stored, its date among it, and loads it.
    void written(bool written);

    TextBox txtAmount{"txtAmount", 16, DecimalKey};
    DisplayBox txtTotal{"txtTotal"};
    /// The voucher whose lines the grid holds.
    qint64 m_shownNumber = 0;
};

} // namespace qorb::stock
