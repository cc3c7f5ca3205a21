#pragma once

#include "parties/party_window.h"
#include "vouchers/cheque_link.h"
#include "vouchers/voucher_book.h"

namespace qorb::vouchers {

/// The part of the voucher window in which a draft is built line by line: the entry fields, the line
/// buttons, the list of lines, the totals and the cash in hand.
class VoucherEditor : public ChildWindow {
protected:
    explicit VoucherEditor(Session& session);

    void refillLists();
    void proposeNumber();
    /// The type, number and date on screen.
    VoucherKey header() const;
    Check numberFilled();

    /// Begins again, with no lines or with those of a posted voucher, and then does `then`.
    void beginDraft(const Rows& ledgerRows = {}, const std::function<void()>& then = {});
    /// The menu item whose right the window's writes take: that of entering the type on screen, or of
    /// modifying vouchers.
    virtual QString writingItem() const = 0;
    void showPreviousCash(Amount cash);
    void setCashVisible(bool visible);
    void showAccountBalance();

    Draft m_draft{db()};
    ChequeLink m_cheque{db()};
    /// By type, the number last proposed for this draft.
    QMap<QString, qint64> m_proposals;

    Frame& frOuterVoucher = addFrame("ACCOUNTS VOUCHER", {"frOuterVoucher"});
    DateBox mskDate{"mskDate"};
    DropDownList cmbVoucherType{"cmbVoucherType"};
    TextBox txtVoucherNo{"txtVoucherNo", 5, DigitsOnlyKey};
    ComboBox cmbPartyName{"cmbPartyName"};
    TextBox txtAmount{"txtAmount", 11, DecimalKey};
    Grid dgVoucher;
    DisplayBox txtTotalDebit{"txtTotalDebit", Qt::AlignHCenter};
    DisplayBox txtTotalCredit{"txtTotalCredit", Qt::AlignHCenter};
    Button cmdModifyVoucher{"cmdModifyVoucher", Picture::Save, "SAVE (F9)"};
    Button cmdDeleteVoucher{"cmdDeleteVoucher", Picture::Delete};

private:
    void arrange();
    Item entryFields();
    void setUpFields();
    void setUpLineButtons();
    void setUpFunctionKeys();

    void leaveDate();
    void forceSide();
    VoucherLine typedLine() const;

    Guard lineGuard() const;
    void addLine();
    void modifyLine();
    void checkCashLine(const Totals& totals) const;
    void deleteLine();
    void finishLine(const QString& message);
    void pickLine(const Row& line);
    std::optional<Row> highlightedLine() const;
    bool pickHighlightedLine();
    void leaveList();
    void showLines();
    void showTotals();

    TextBox txtInvoiceNo{"txtInvoiceNo", 5, DigitsOnlyKey};
    TextBox txtPartyCode{"txtPartyCode", 11};
    TextBox txtDesc{"txtDesc", 50, UpperNoQuoteKey};
    DropDownList cmbDBCR{"cmbDBCR", {"CR", "DR"}};
    Button cmdNew{"cmdNew", Picture::Add, "ADD LINE (F5)"};
    Button cmdModify{"cmdModify", Picture::Modify, "MODIFY LINE (F6)"};
    Button cmdDelete{"cmdDelete", Picture::Delete, "DELETE LINE (F7)"};

    Label lblPCashInHand{"lblPCashInHand", "PREVIOUS CASH :"};
    DisplayBox txtPCashInHand{"txtPCashInHand"};
    Label lblCCashInHand{"lblCCashInHand", "CURRENT CASH :"};
    DisplayBox txtCCashInHand{"txtCCashInHand"};
    Label Label13{"Label13", "SELECT AND DOUBLE CLICK TO MODIFY ANY ENTRY"};
    DisplayBox txtBalance{"txtBalance", Qt::AlignHCenter};
    parties::AddPartyButton cmdAddParty{session};
};

} // namespace qorb::vouchers
