#pragma once

#include "orders/challan_book.h"
#include "orders/line_form.h"
#include "orders/numbered_lines.h"
#include "orders/order_book.h"

namespace qorb::orders {

/// Records the goods that go out to a customer. Its lists lead from the customer to an order and its lines.
class frmDeliveryChallan : public LineForm {
public:
    explicit frmDeliveryChallan(Session& session);

    void openTo(Task task);

private:
    Item boxes();
    void setUpLookups();
    void setUpButtons();

    Outcome<qint64> addLine() override { return addChallanLine(db(), typedLine(newKey()), m_held); }
    Outcome<> modifyLine() override { return modifyChallanLine(db(), typedLine(storedKey()), m_held); }
    std::optional<Row> storedLine(qint64 recordNo) override;
    void showStoredLine(const Row& line) override;
    void refresh(Task) override { ShowChallanGrid(); }

    ChallanLine typedLine(const LineKey& key);
    CustomerOrder chosenOrder() const { return {txtPartyCode.text(), cmbPartyPONo.text()}; }
    void offerOrderNumbers();
    void offerDemandNumbers();
    void followOrderNumber();
    void print();

    void NextChallanNo();
    void LoadOrderLines();
    void FillChallanDescriptions();
    void ShowChallanGrid();

    NumberBox& txtDeliveryChallanNo = m_number;
    ComboBox cmbPartyPONo{"cmbPartyPONo", 50, UpperNoQuoteKey};
    ComboBox cmbDescSrNo{"cmbDescSrNo", 100, UpperNoQuoteKey};
    TextBox txtGateEntryNo{"txtGateEntryNo", 20, UpperNoQuoteKey};
    ComboBox cmbDemandNo{"cmbDemandNo", 100};
    TextBox txtCtn{"txtCtn", 20, DigitsOnlyKey};

    /// The order lines that the items of cmbDescSrNo stand for.
    NumberedLines m_orderLines;
};

} // namespace qorb::orders
