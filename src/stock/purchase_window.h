#pragma once

#include "stock/purchase_book.h"
#include "stock/voucher_form.h"

namespace qorb::stock {

/// A supplier's bill. Its header stays on the screen while its lines are saved one after the other.
class frmStock : public VoucherForm {
public:
    explicit frmStock(Session& session);

private:
    void layOut();
    void followTheBoxes();
    std::vector<Check> ValidatePurchaseLine();
    void fillLists();

    Bill typedBill() const;
    BillLine typedLine() const;
    Poster poster() const { return {session.stamp(), cmbCareOf.text()}; }
    void showBill(const Bill& bill);
    void clearFigures();
    void NextPurchaseNo() { showFreeNumber(nextPurchaseNo(db())); }
    void ShowBillLines();
    void ComputeBillTotals();
    void checkNetWithTypedLine(bool replacesPicked);
    qint64 nextRecordNo() const override { return nextPurchaseRecordNo(db()); }
    HeldDocument heldVoucher(qint64 number) const override { return heldPurchase(db(), number); }

    void pick(qint64 srNo);
    void newVoucher();
    void save();
    void modify();
    void remove();
    /// Of each write, whether it was written.
    void written(bool written);
    /// After a refusal, the number typed loads its bill again: its header, its lines and the copy held.
    void loadTypedBill();
    void turnToNextLine(Control& first);

    TextBox txtBillNo{"txtBillNo", 10, UpperNoQuoteKey};
    TextBox txtWeight{"txtWeight", 10, UpperNoQuoteKey};
    TextBox txtQuantity{"txtQuantity", 50, DecimalKey};
    TextBox txtUnitType{"txtUnitType", 50, LettersUpperKey};
    TextBox txtUnitRate{"txtUnitRate", 50, DecimalKey};
    TextBox txtAmount{"txtAmount"};
    TextBox txtSaleTax{"txtSaleTax", 50, DecimalKey};
    TextBox txtSaleTaxAmount{"txtSaleTaxAmount"};
    TextBox txtFreight{"txtFreight", 11, DigitsOnlyKey};
    TextBox txtTotal{"txtTotal"};
    TextBox txtNetAmount{"txtNetAmount"};
    DropDownList cmbCareOf{"cmbCareOf"};
    Button cmdPrint{"cmdPrint", Picture::Print};
    bool m_loadFromNumberBox = false;
};

} // namespace qorb::stock
