#pragma once

#include "parties/party_window.h"
#include "stock/item_book.h"

namespace qorb::stock {

/// The particulars of an item, as the entry window and the modification window both show them.
class ItemForm : public ChildWindow {
protected:
    ItemForm(Session& session, const QString& name, const QString& title);

    /// `action` checks that code and name are filled in, and then `rule`.
    void arrange(std::vector<Field> firstFields, Button& action, std::function<Outcome<>()> rule);

    CodedItem typedItem() const;
    /// Everything but the unit type, which the next item is likely to share.
    void showItem(const CodedItem& item);

    CodeBox mskItemCode{"mskItemCode"};
    DropDownList cmbUnitType{"cmbUnitType", {"UNIT", "KG", "DOZEN"}};

private:
    TextBox txtItemName{"txtItemName", 100, UpperNoQuoteKey};
    TextBox txtCostRate{"txtCostRate", 100, DecimalKey};
    TextBox txtSaleRate{"txtSaleRate", 35, DecimalKey};
    parties::AddPartyButton cmdAddCompany{session, "cmdAddCompany"};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
    Grid dg{"dg",
            {{"ItemCode", "ITEM CODE", 1300, Format::Text, Qt::AlignHCenter},
             {"ItemName", "IEM NAME", 3200},
             {"CostRate", "COST RATE", 1300, Format::Rate, Qt::AlignHCenter},
             {"SaleRate", "SALE RATE", 1300, Format::Rate, Qt::AlignHCenter}}};
};

class frmItemCoding : public ItemForm {
public:
    explicit frmItemCoding(Session& session);

private:
    void save();

    TextBox txtLastCode{"txtLastCode", 35};
    Button cmdOk{"cmdOk", Picture::Save};
};

class frmModifyItemCoding : public ItemForm {
public:
    explicit frmModifyItemCoding(Session& session);

private:
    void FillOldItemNames();
    void loadByName();
    void modify();

    ComboBox cmbOldItemName{"cmbOldItemName"};
    CodeBox mskOldItemCode{"mskOldItemCode"};
    Button cmdModify{"cmdModify", Picture::Modify};
    LoadedItem m_old;
};

/// Opens the item entry window from another entry window, for a user who may use ENTER ITEM CODING.
class AddItemButton : public Button {
public:
    explicit AddItemButton(Session& session);
};

/// Prints every item.
void showItemList(Session& session);

} // namespace qorb::stock
