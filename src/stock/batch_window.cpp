/*
 * Corrects stock batches in two frames, shown one at a time: the first chooses a consumable, the
 * second lists its batches and edits them. OK runs load(), which fills the buffer and m_batches
 * and switches frames. A click in the grid runs pick(), the row buttons correct or mark that row
 * in the buffer, and the two lower buttons carry the buffer to the store and end in finish(). The
 * store's batches are therefore untouched until one of those two is pressed.
 */
#include "stock/batch_window.h"

namespace qorb::stock {
namespace {

const QString typeMissing = "Type/Colour is missing, please select type/colour";
const QString modified = "Stock has modified successfully";
const QString deleted = "Stock has deleted successfully";

} // namespace

frmStockModify::frmStockModify(Session& session)
    : ChildWindow(session, "frmStockModify", "MODIFY STOCK"), frOuterStockModify(addSelectionFrame()),
      frOuterStock(addEditingFrame()) {
    showOnly(frOuterStockModify);

    onActivate([this] { FillPartyCombo(this->session, cmbPartyName); });
    m_kinds.onChosen([this] { m_selection.FillBrandCombo(); });
    cmdOkay.onClick([this] { load(); });
    cmdCancel.onClick([this] { hide(); });

    showCodeOfName(session, cmbPartyName, txtPartyCode);
    dgVoucher.pickOnClick();
    dgVoucher.onPick([this](const Row& batch) { pick(batch); });
    wireRowButtons();
    // Saves under the consumable from load time, not the brand and type now in the boxes, which
    // may already describe a corrected row.
    cmdModifyStock.onClick([this] {
        write(
            {}, [this] { return saveBuffer(db(), m_loaded, m_batches); },
            [this](int missed) { finish(missed, modified); });
    });
    // Confirmed first because it takes all the loaded batches, whichever row is picked; cmdDelete
    // marks a single one.
    cmdDeleteStock.onClick([this] {
        if (confirm("Are you sure you want to delete this stock"))
            write(
                {}, [this] { return deleteBufferedBatches(db(), m_loaded, m_batches); },
                [this](int missed) { finish(missed, deleted); });
    });
}

Frame& frmStockModify::addSelectionFrame() {
    Frame& frame = addFrame("MODIFY STOCK", {"frOuterStockModify", "frTitleStock", "lblTitleStock"});
    frame.setContent(column({m_kinds.arranged("frChk", 2),
                             panel("Frame4", fields({{"BRAND NAME :", cmbBrandNameModify},
                                                     {"TYPE/COLOUR :", cmbTypeModify}})),
                             panel("frButton", buttons({cmdOkay, cmdCancel}))}),
                     440);
    return frame;
}

Frame& frmStockModify::addEditingFrame() {
    // Locked because showCodeOfName() fills in the code from the chosen name.
    txtPartyCode.setLocked();
    for (TextBox* figure : {&txtUnits, &txtUnitPrice}) {
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figure->setWidthInCharacters(9);
    }
    const Item boxes = strip({{"BRAND NAME", stretched(cmbBrandName, 3)},
                              {"TYPE/COLOUR", stretched(cmbType, 3)},
                              {"PARTY NAME", stretched(cmbPartyName, 4)},
                              {"PARTY CODE", txtPartyCode},
                              {"DATE", mskDate},
                              {"UNIT", txtUnits},
                              {"UNIT PRICE", txtUnitPrice}});
    Frame& frame = addFrame("STOCK", {"frOuterStock"});
    frame.setContent(
        column({dgVoucher,
                borderedPanel("frDebitButton", {}, column({boxes, buttons({cmdModify, cmdDelete})})),
                panel("frSave", buttons({cmdDeleteStock, cmdModifyStock}))}),
        880);
    setTabOrder({&cmbBrandName, &cmbType, &cmbPartyName, &txtPartyCode, &mskDate, &txtUnits, &txtUnitPrice,
                 &cmdModify, &cmdDelete, &cmdModifyStock, &cmdDeleteStock});
    return frame;
}

void frmStockModify::wireRowButtons() {
    const Check partyFilled = filled(cmbPartyName, "Party name is missing, please select party name");
    // A filled party name is not enough: the code must also lead to an account, so a name without
    // one is refused at the name box.
    cmdModify.onClick({filled(cmbBrandName, brandMissing), filled(cmbType, typeMissing), partyFilled,
                       filled(txtUnits, "Units is missing, please enter units"),
                       filled(txtUnitPrice, "Unit price is missing, please enter unit price"),
                       require([this] { return accountWithCode(db(), txtPartyCode.text()).has_value(); },
                               "Party name not found, please enter correct party name", cmbPartyName),
                       openDate(mskDate)},
                      [this] {
                          // Read from the boxes before the write, since finishRow() clears some of
                          // them. The lambda captures it by reference and so needs write() to run
                          // it before returning.
                          const Batch batch = typedBatch();
                          write(
                              {}, [&] { return modifyBufferedBatch(db(), batch); },
                              [this] { finishRow(modified); });
                      });
    // Filled units stand for a picked row: pick() fills the box and finishRow() clears it.
    // PickedSrNo keeps its old number after that, so this check is what asks for a new pick.
    cmdDelete.onClick({filled(txtUnits, noBatchPicked), openDate(mskDate), partyFilled}, [this] {
        write(
            {}, [this] { return markBatchDeleted(db(), PickedSrNo); }, [this] { finishRow(deleted); });
    });
}

void frmStockModify::load() {
    // The buffer is emptied before the checks, so that a refused choice leaves no rows of an
    // earlier consumable in it.
    write(
        {}, [this] { emptyBuffer(db()); }, [] {});
    if (!allPass({filled(cmbBrandNameModify, brandMissing), filled(cmbTypeModify, typeMissing)}))
        return;
    m_loaded = m_selection.chosen();
    // Without an option the lists would go on following the kind that any other window chooses.
    if (!m_loaded.kind.isEmpty())
        m_kinds.choose(m_loaded.kind);
    // The same write fills the buffer and takes the held documents; the grid is then filled from
    // the buffer, not from the store.
    write(
        {}, [this] { return loadBatches(db(), m_loaded); },
        [this](LoadedBatches batches) { m_batches = std::move(batches); });
    dgVoucher.setRows(bufferedBatches(db()));
    // Comes after the kind has been chosen, because the edit boxes' lists follow m_kinds.
    m_brands.FillBrandCombo();
    showOnly(frOuterStock);
    cmbBrandName.focus();
}

// The grid is filled from the buffer, so a batch that was corrected a moment ago comes back with
// its correction.
void frmStockModify::pick(const Row& batch) {
    PickedSrNo = batch["SrNo"].whole();
    cmbBrandName.setText(batch["BrandName"].text());
    cmbType.setText(batch["Type"].text());
    mskDate.setDate(batch["StockDate"].date());
    cmbPartyName.setText(batch["PartyName"].text());
    txtPartyCode.setText(batch["PartyCode"].text());
    txtUnits.setValue(batch["Units"]);
    txtUnitPrice.setValue(batch["UnitPrice"]);
}

// Although const, this changes the session: the typed date becomes gVoucherDate, and the batch
// takes its date from there.
Batch frmStockModify::typedBatch() const {
    session.gVoucherDate = mskDate.date();
    return {.srNo = PickedSrNo,
            .brand = cmbBrandName.text(),
            .type = cmbType.text(),
            .supplier = {txtPartyCode.text(), cmbPartyName.text()},
            .units = txtUnits.whole(),
            .unitPrice = txtUnitPrice.amount(),
            .date = session.gVoucherDate};
}

void frmStockModify::finishRow(const QString& success) {
    inform(success);
    clearAll({&txtUnits, &txtUnitPrice});
    cmbBrandName.focus();
    // Filled again so that a corrected row shows its new values and a row marked as deleted
    // disappears.
    dgVoucher.setRows(bufferedBatches(db()));
}

// `missed` is the count of batches that writeBuffer() skipped. With 5 loaded and 2 changed
// elsewhere, 3 have been written and the message names 2, so it reports a partial result, not a
// failed save.
void frmStockModify::finish(int missed, const QString& success) {
    if (missed == 0)
        inform(success);
    else
        refuse(
            {QString("%1 of these batches had been changed or deleted by another user and were left alone; "
                     "any others have been done")
                 .arg(missed)});
    // The buffer is empty after either outcome and m_batches describes batches as they were before
    // the write, so the window is unloaded rather than hidden.
    unload();
}

} // namespace qorb::stock
