#pragma once

#include "core/period_window.h"
#include "stock/consumable_controls.h"

namespace qorb::stock {

/// The base of the two windows that ask for a kind, a brand and a period, and print the store's stock.
class StockReportForm : public PeriodWindow {
protected:
    StockReportForm(Session& session, const QString& name, const QString& caption);

    Frame& addReportFrame(const QString& title, const Item& buttonRow);
    std::vector<Check> reportChecks();
    void ViewStockReport();

    KindOptions m_viewKinds{KindPanel::View};
    ComboBox cmbBrandName{"cmbBrandName"};
    Label lblType{"lblType", "TYPE/COLOUR :"};
    DropDownList cmbType{"cmbType"};
    BrandLists m_brands{session, Holder::Store, m_viewKinds, cmbBrandName, cmbType};
    Button cmdViewCancel{"cmdViewCancel", Picture::Cancel};
};

class frmStockPrint : public StockReportForm {
public:
    explicit frmStockPrint(Session& session);

private:
    Button cmdSearch{"cmdSearch", Picture::View};
};

/// Has a panel for the stock that employees hold and one for the store's.
class frmStockSearch : public StockReportForm {
public:
    explicit frmStockSearch(Session& session);

    void openOnEmployeeStock();
    void openOnStoreStock();

private:
    Frame& addEmployeeFrame();

    KindButtons m_viewActions{session, m_viewKinds, Picture::View};
    KindOptions m_kinds{KindPanel::Entry};
    EmployeeLists m_employee{session};
    DateBox mskDateFromEmployee{"mskDateFromEmployee"};
    DateBox mskDateToEmployee{"mskDateToEmployee"};
    /// There is no report of employees' stock, so these only make their kind the current one.
    KindButtons m_actions{session, m_kinds, Picture::Okay};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
    Frame& frOuterViewStock;
    Frame& frOuterStock;
};

} // namespace qorb::stock
