#pragma once

#include "core/held_document.h"
#include "stock/item_window.h"
#include "stock/voucher_book.h"

namespace qorb::stock {

/// What the purchase window and the closing-stock window share: a voucher that is saved, modified and deleted
/// one line at a time.
class VoucherForm : public ChildWindow {
public:
    enum class Action { Save, Modify, Delete };

    /// The mode is no more than which of the three buttons shows; what is typed stays.
    void openFor(Action action);

protected:
    VoucherForm(Session& session, const QString& name, const QString& title, std::vector<GridColumn> columns);

    /// The fields with the grid beside them, over the action button and the others.
    void arrange(const std::vector<Field>& allFields, const std::vector<Item>& otherButtons);

    struct Actions {
        Reaction save;
        Reaction modify;
        Reaction remove;
    };
    /// The checks follow the one that the two accounts differ. Modify and Delete also need a picked line.
    void wire(const std::vector<Check>& checks, const Actions& actions);

    Check linePicked();
    void listPurchaseAccounts();
    Check voucherNoFilled();
    Check knownAccounts();

    VoucherHead typedVoucher() const;
    AccountNames typedAccounts() const { return {cmbPartyName.text(), cmbPurchaseName.text()}; }
    void showAccounts(const AccountNames& accounts);

    /// Shows a number that no voucher has yet.
    void showFreeNumber(qint64 number);
    void showStoredNumber(qint64 number);
    bool isNewVoucher() const { return m_freeNumber && txtVoucherNo.tryWhole() == m_freeNumber; }
    /// Shows the number under which a line was saved, and tells the user if it is not the proposed one.
    void showSavedNumber(qint64 saved);

    /// The stored voucher whose number is shown, as loaded or as this window last wrote it. A save into it is
    /// refused when another workstation has changed it since. It holds nothing while the number is a free
    /// one.
    HeldDocument m_held;
    virtual HeldDocument heldVoucher(qint64 number) const = 0;
    /// What a write into the voucher holds: nothing while its number is a free one.
    std::vector<const HeldDocument*> heldUnlessNew() const {
        return isNewVoucher() ? std::vector<const HeldDocument*>{} : std::vector{&m_held};
    }
    /// After a pick has loaded the voucher.
    void hold(HeldDocument held, qint64 number);
    /// The next visit to the number box loads the voucher again, as after a refusal.
    void holdAgainFromNumberBox() { m_heldNumber = 0; }

    virtual qint64 nextRecordNo() const = 0;
    /// Turns to a new line: none is picked any more.
    void NextRecordNo();
    void showPicked(qint64 srNo, qint64 recordNo);
    qint64 pickedSrNo() const { return m_pickedSrNo; }

    TextBox txtVoucherNo{"txtVoucherNo", 100, DigitsOnlyKey};
    TextBox txtRecordNo{"txtRecordNo", 10};
    DateBox mskDate{"mskDate"};
    ComboBox cmbPartyName{"cmbPartyName"};
    CodeBox mskPartyCode{"mskPartyCode"};
    TextBox txtItemDesc{"txtItemDesc", 50, UpperNoQuoteKey};
    ComboBox cmbPurchaseName{"cmbPurchaseName"};
    CodeBox mskPurchaseCode{"mskPurchaseCode"};
    Button cmdSave{"cmdSave", Picture::Save};
    Button cmdModify{"cmdModify", Picture::Modify};
    Button cmdDelete{"cmdDelete", Picture::Delete};
    AddItemButton cmdAddItem{session};
    parties::AddPartyButton cmdAddParty{session};
    Button cmdNewVoucher{"cmdNewVoucher", Picture::New, "NEW VOUCHER"};
    Grid dg;

private:
    void pairUp(ComboBox& name, CodeBox& code);
    /// Loads the voucher whose number was typed, unless it is the one held or the number is a free one.
    void holdTypedVoucher();

    PartySearchGrid dgSearch{*this, session, "dgSearch"};
    std::optional<qint64> m_freeNumber;
    /// Of the voucher held; 0 for none.
    qint64 m_heldNumber = 0;
    /// The voucher held was reached by typing its number, not saved into or picked in this window.
    bool m_heldByTyping = false;
    /// 0 while no line is picked.
    qint64 m_pickedSrNo = 0;
};

} // namespace qorb::stock
