/*
 * Holds the controls and the state for correcting batches: one frame to choose a consumable,
 * another to edit its rows. Both pairs of brand and type boxes hang on the same m_kinds, so the
 * chosen kind bears on both. m_loaded and m_batches are set by load() and go to the book together
 * at saving, while PickedSrNo ties the edit boxes to one buffer row.
 */
#pragma once

#include "stock/batch_book.h"
#include "stock/consumable_controls.h"

namespace qorb::stock {

/// Corrects or removes the store's batches of one kind, brand and type.
class frmStockModify : public ChildWindow {
public:
    explicit frmStockModify(Session& session);

private:
    Frame& addSelectionFrame();
    Frame& addEditingFrame();
    void wireRowButtons();

    void load();
    void pick(const Row& batch);
    Batch typedBatch() const;
    void finishRow(const QString& success);
    void finish(int missed, const QString& success);

    KindOptions m_kinds{KindPanel::Entry, {}};
    ComboBox cmbBrandNameModify{"cmbBrandNameModify"};
    DropDownList cmbTypeModify{"cmbTypeModify"};
    // Built from m_kinds and the two boxes, which must stay declared above it; the same goes for
    // m_brands below.
    BrandLists m_selection{session, Holder::Store, m_kinds, cmbBrandNameModify, cmbTypeModify};
    Button cmdOkay{"cmdOkay", Picture::Okay};
    Button cmdCancel{"cmdCancel", Picture::Cancel};

    Grid dgVoucher{"dgVoucher",
                   {{"SrNo", "SR #", 0},
                    {"BrandName", "BRAND NAME", 1800},
                    {"Type", "TYPE", 1800},
                    {"PartyName", "PARTY NAME", 2270},
                    {"PartyCode", "PARTY CODE", 1200, Format::Text, Qt::AlignHCenter},
                    {"Units", "UNITS", 800, Format::Quantity, Qt::AlignHCenter},
                    {"UnitPrice", "U/PRICE", 800, Format::Rate, Qt::AlignHCenter},
                    {"StockDate", "DATE", 1100, Format::Date}},
                   "MODIFY STOCK"};
    ComboBox cmbBrandName{"cmbBrandName"};
    DropDownList cmbType{"cmbType"};
    BrandLists m_brands{session, Holder::Store, m_kinds, cmbBrandName, cmbType};
    ComboBox cmbPartyName{"cmbPartyName"};
    TextBox txtPartyCode{"txtPartyCode", 9};
    DateBox mskDate{"mskDate"};
    TextBox txtUnits{"txtUnits", 50, DigitsOnlyKey};
    TextBox txtUnitPrice{"txtUnitPrice", 50, DigitsOnlyKey};
    Button cmdModify{"cmdModify", Picture::Modify};
    Button cmdDelete{"cmdDelete", Picture::Delete};
    Button cmdDeleteStock{"cmdDeleteStock", Picture::Delete, "DELETE ALL"};
    Button cmdModifyStock{"cmdModifyStock", Picture::Save};

    // Bound in the constructor's initializer list by functions that already lay out the controls,
    // so both frames must stay declared after those.
    Frame& frOuterStockModify;
    Frame& frOuterStock;
    // The consumable as chosen at loading; correcting a row's brand or type does not change it.
    Consumable m_loaded;
    /// As they were loaded: a save leaves alone those that another workstation has changed since.
    LoadedBatches m_batches;
    /// The buffer row that was picked last; 0 before the first pick.
    qint64 PickedSrNo = 0;
};

} // namespace qorb::stock
