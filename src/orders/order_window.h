/*
 * Declares the purchase order window as a LineForm that fills in the steps particular to orders.
 * The overrides add, change, fetch and show a line and refresh the window afterwards, and the
 * remaining private methods serve them and the event handlers.
 */
#pragma once

#include "orders/line_form.h"
#include "orders/order_book.h"

namespace qorb::orders {

/// Records what a customer has ordered.
class frmPurchaseOrder : public LineForm {
public:
    explicit frmPurchaseOrder(Session& session);

    void openTo(Task task);

private:
    Item boxes();
    void setUpLookups();
    void setUpButtons();

    // Adding and modifying differ in the key they ask for, and both hand over the same m_held, so
    // the document held follows from one write to the next.
    Outcome<qint64> addLine() override { return addOrderLine(db(), typedLine(newKey()), m_held); }
    Outcome<> modifyLine() override { return modifyOrderLine(db(), typedLine(storedKey()), m_held); }
    std::optional<Row> storedLine(qint64 recordNo) override;
    void showStoredLine(const Row& line) override;
    void refresh(Task done) override;

    OrderLine typedLine(const LineKey& key);
    void showItemTerms();
    void print();

    void NextOrderNo();
    void ShowOrderGrid();
    void FillUsedDescriptions();
    void FillItemNames();
    void FillAllDescriptions();

    // Another name for the number box of the base class, not a second box.
    NumberBox& txtPONo = m_number;
    TextBox txtPartyPONo{"txtPartyPONo", 20, UpperNoQuoteKey};
    CheckBox chkDesc{"chkDesc", "ITEM DESC:"};
    TextBox txtJobNo{"txtJobNo", 20, UpperNoQuoteKey};
    TextBox txtDemandNo{"txtDemandNo", 20, UpperNoQuoteKey};
    TextBox txtCostPrice{"txtCostPrice"};
    TextBox txtUnitPrice{"txtUnitPrice", Typing().maxLength, DecimalKey};

    OrderDescriptions m_descriptions;
    /// The description that the unit and the prices were last shown for, and whether it was an item's name.
    std::optional<std::pair<QString, bool>> m_termsShownFor;
};

} // namespace qorb::orders
