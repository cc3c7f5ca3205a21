#pragma once

#include "orders/number_box.h"
#include "parties/party_window.h"

namespace qorb::orders {

/// What a menu item opens a document's window for.
enum class Task { Enter, Modify, Delete, View };

/// What the order, the challan and the job card have in common: a number, a date, a customer and six buttons.
class DocumentForm : public ChildWindow {
protected:
    struct Names {
        QString window;
        QString caption;
        QString title;
        QString modifyTitle;
        QString deleteTitle;
        QString outerFrame;
        QString numberBox;
        /// What the menu items of the document end in, as "PurchaseOrder" in "mnuEnterPurchaseOrder".
        QString menuItems;
    };
    DocumentForm(Session& session, const Names& names);

    /// A write of the task, which takes the right of its menu item, over the stored document `held` unless
    /// the number is a proposed one.
    Guard guardOf(Task task, const HeldDocument& held) const;

    /// Sets the title, and shows the one of Save, Modify and Delete that the task needs.
    void showTask(Task task);

    /// The number, the date and the party, in that order.
    Check headingFilled(const QString& numberMissing, const QString& partyUnknown);
    /// The date in its box, which also becomes gVoucherDate.
    QDate takeDate();

    Frame& m_frame;
    NumberBox m_number;
    DateBox mskDate{"mskDate"};
    ComboBox cmbPartyName{"cmbPartyName", 50};
    TextBox txtPartyCode{"txtPartyCode", 11};

    Button cmdSave{"cmdSave", Picture::Save};
    Button cmdModify{"cmdModify", Picture::Modify};
    Button cmdDelete{"cmdDelete", Picture::Delete};
    parties::AddPartyButton cmdAddParty{session};
    Button cmdPrint{"cmdPrint", Picture::Print};
    Button cmdNew{"cmdNew", Picture::New};

    static constexpr auto quantityMissing = "Quantity is missing, please enter quantity";
    static constexpr auto quantityMissingOnModify = "Quantity is missing, please enter quantity.";

private:
    Names m_names;
};

} // namespace qorb::orders
