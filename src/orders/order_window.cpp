/*
 * Runs the window in which order lines are entered, changed, deleted and printed, on top of the
 * behaviour that LineForm supplies. What is typed goes through typedLine() into an OrderLine,
 * which the order book checks and writes; a stored line comes back as a Row and showStoredLine()
 * spreads it over the boxes. After a write, refresh() brings the grid and the descriptions up to
 * date. Two members outlast a single event: the descriptions read so far, and the description
 * whose terms were last shown.
 */
#include "orders/order_window.h"

#include "core/report_run.h"
#include "orders/order_layouts.h"
#include "orders/refusals.h"

namespace qorb::orders {

frmPurchaseOrder::frmPurchaseOrder(Session& session)
    : LineForm(session, {.names = {.window = "frmPurchaseOrder",
                                   .caption = "PURCHASE ORDER",
                                   .title = "PURCHASE ORDER",
                                   .modifyTitle = "MODIFY PURCHASE ORDER",
                                   .deleteTitle = "DELETE PURCHASE ORDER",
                                   .outerFrame = "frOuter",
                                   .numberBox = "txtPONo",
                                   .menuItems = "PurchaseOrder"},
                         .book = orderBook,
                         .recordNoLength = 30,
                         .descriptionLength = Typing().maxLength,
                         .unitLength = 10,
                         .grid = "dg",
                         .gridCaption = "PURCHASE ORDER DETAIL",
                         .recordColumn = {"RecordNo", "RECORD #", 1050}}) {
    arrange(boxes(), buttons({cmdSave, cmdDelete, cmdAddParty, cmdPrint, cmdNew, cmdModify}));
    // Gives the unit box the default of ItemTerms, "PCS". The New button leaves this box alone, so
    // a unit carries over to the next order.
    txtType.setText(ItemTerms().unit);
    setUpLookups();
    setUpButtons();
    NextOrderNo();
    FillTitleCombo(session, cmbTitleName);
}

Item frmPurchaseOrder::boxes() {
    // The cost price is there to be read beside the sale price. typedLine() does not take it, so
    // it is not saved with the order.
    txtCostPrice.setLocked();
    txtCostPrice.setAlignment(txtUnitPrice.alignment());
    txtCostPrice.setWidthInCharacters(10);
    txtUnitPrice.setWidthInCharacters(10);
    // The combo box has no caption of its own, since the check box above it shows "ITEM DESC:", so
    // it needs a name for screen readers.
    cmbDesc.setAccessibleName("ITEM DESC");
    chkDesc.setToolTip("Offer the coded items, with their unit and prices");
    return column({fields({{"TITLE:", cmbTitleName, 2},
                           {"P.O.#:", txtPONo},
                           {"RECORD #:", txtRecordNo},
                           {"PARTY P.O.#:", txtPartyPONo, 2},
                           {"DATE:", mskDate, 2},
                           {"PARTY NAME:", cmbPartyName, 2},
                           {"PARTY CODE:", txtPartyCode, 2}},
                          2),
                   borderedPanel("frItem", {},
                                 column({chkDesc, cmbDesc,
                                         fields({{"STORE INDENT #:", txtJobNo, 2},
                                                 {"DEMAND #:", txtDemandNo, 2},
                                                 {"QUANTITY:", txtQuantity},
                                                 {"UNIT:", txtType},
                                                 {"COST PRICE:", txtCostPrice},
                                                 {"SALE PRICE:", txtUnitPrice}},
                                                2)}))});
}

void frmPurchaseOrder::setUpLookups() {
    onActivate([this] {
        // Dropping the list makes the next catchUp() read from the first line again, which picks
        // up lines that were changed or deleted elsewhere. The used descriptions filled in here
        // come from a separate query and do not need that list.
        m_descriptions = {};
        FillUsedDescriptions();
    });
    cmbTitleName.onChange([this] { NextOrderNo(); });
    cmbTitleName.onLeave([this] {
        if (!editsStoredLines()) // passing the title must keep the number of the order to change
            NextOrderNo();
        // The grid and the printed order go by session.gTitleName, while the proposed number and
        // the lookup of a stored line go by the text in the box.
        SelectTitleHeader(session, cmbTitleName.text());
    });
    txtPONo.onLeave([this] {
        // filled() returns a check, and the last pair of brackets runs it at once. With an empty
        // number the grid and the descriptions stay as they are.
        if (!filled(txtPONo, "Purchase Order # is missing, please enter Purchase order #")())
            return;
        ShowOrderGrid();
        FillAllDescriptions();
    });
    // The grid now lists the lines that carry this customer number, in place of those of the order
    // in txtPONo, until ShowOrderGrid() runs again.
    txtPartyPONo.onLeave([this] {
        m_grid.setRows(orderBook.linesWith(db(), session.gTitleName, "PartyPONo", txtPartyPONo.text()));
    });
    chkDesc.onChange([this] { chkDesc.isChecked() ? FillItemNames() : FillUsedDescriptions(); });
    cmbDesc.onLeave([this] { showItemTerms(); });
}

void frmPurchaseOrder::setUpButtons() {
    const Check priceFilled = filled(txtUnitPrice, "Unit price is missing, please enter unit price.");
    // Shared by Modify and Delete. Deleting needs nothing but the heading, whereas Modify also
    // writes the quantity and the price and so requires both.
    const Check storedHeading =
        headingFilled("Purchase Order # is missing, please enter purchase order #", partyCodeNotFound);
    cmdSave.checks(
        {headingFilled("Purchase Order # is missing, please enter Purchase Order #", partyNameNotFound),
         descriptionFilled(), filled(txtQuantity, quantityMissing), priceFilled});
    cmdModify.checks({storedHeading, filled(txtQuantity, quantityMissingOnModify), priceFilled});
    cmdDelete.checks({storedHeading});
    // print() selects by number and by date, so both have to be usable before it runs.
    cmdPrint.checks(
        {filled(txtPONo, "Purchase Order # is missing, please enter purchase order #."), validDate(mskDate)});
    cmdPrint.onClick([this] { print(); });
    // The next order keeps the title and the date, and the focus is where a clerk begins it.
    cmdNew.onClick([this] {
        // Has to come before ShowOrderGrid(), which looks up the lines of whatever number is in
        // the box.
        NextOrderNo();
        clearAll(
            {&txtPartyPONo, &cmbPartyName, &cmbDesc, &txtJobNo, &txtDemandNo, &txtQuantity, &txtUnitPrice});
        ShowOrderGrid();
        txtPartyPONo.focus();
    });
}

void frmPurchaseOrder::openTo(Task task) {
    showTask(task);
    // A new order takes the proposed number, while for the other tasks the clerk types the number
    // of a stored order.
    txtPONo.setLocked(task == Task::Enter);
    // A stored order may get further lines, but Save also enters new orders.
    cmdSave.setVisible(task == Task::Enter ||
                       (task == Task::Modify && mayUse(session, "mnuEnterPurchaseOrder")));
    cmdNew.setVisible(task != Task::Modify);
    open();
}

// The caller chooses the key: a new one to add a line, the stored one to modify it. Of the texts
// read here, the description is the one that is trimmed, so blanks around it do not make it a
// different description.
OrderLine frmPurchaseOrder::typedLine(const LineKey& key) {
    return {.key = key,
            .heading = typedHeading(),
            .partyPONo = txtPartyPONo.text(),
            .description = cmbDesc.trimmed(),
            .storeIndentNo = txtJobNo.text(),
            .demandNo = txtDemandNo.text(),
            .quantity = txtQuantity.whole(),
            .unit = txtType.text(),
            .unitPrice = txtUnitPrice.number()};
}

std::optional<Row> frmPurchaseOrder::storedLine(qint64 recordNo) {
    return storedOrderLine(db(), cmbTitleName.text(), recordNo);
}

void frmPurchaseOrder::showStoredLine(const Row& line) {
    showLine(line, line["PONo"].whole());
    txtPartyPONo.setValue(line["PartyPONo"]);
    cmbDesc.setValue(line["Description"]);
    txtJobNo.setValue(line["JobNo"]);
    txtDemandNo.setValue(line["DemandNo"]);
    txtUnitPrice.setValue(line["UnitPrice"]);
    // Counts the stored description as already dealt with. Otherwise leaving the box would replace
    // the stored unit and price with the item's present terms. It must follow the filling of
    // cmbDesc, whose text it copies.
    m_termsShownFor = {cmbDesc.text(), chkDesc.isChecked()};
}

void frmPurchaseOrder::refresh(Task done) {
    // catchUp() finds an added line by its higher SrNo, but not a change to a line it has read or
    // the loss of one. After those the list is therefore read afresh.
    if (done != Task::Enter)
        m_descriptions = {};
    ShowOrderGrid();
    FillAllDescriptions();
}

void frmPurchaseOrder::showItemTerms() {
    // Passing the box again, as after a refusal further up, must keep the unit and price typed since.
    const std::pair description{cmbDesc.text(), chkDesc.isChecked()};
    // The new pair is stored and the former one compared in a single step. On the first visit
    // there is no former pair, so the terms are shown. If the price offered is then changed from 5
    // to 6, leaving the box again keeps the 6; another description or a switched check box brings
    // up terms again.
    if (std::exchange(m_termsShownFor, description) == description)
        return;
    // Without the check box the description is free text and gets the defaults: "PCS" and two
    // prices of zero. With it, a name that is not coded gives nothing, and the boxes keep their
    // contents.
    const std::optional<ItemTerms> terms =
        chkDesc.isChecked() ? codedItemTerms(db(), cmbDesc.text()) : ItemTerms();
    if (!terms)
        return;
    txtType.setText(terms->unit);
    txtCostPrice.setValue(terms->costPrice);
    txtUnitPrice.setValue(terms->salePrice);
}

void frmPurchaseOrder::print() {
    // The report reads the stored lines, so input that has not been saved does not appear. Number,
    // date and title must all match: a changed date in the box selects nothing of an order stored
    // under another date. The two texts repeat the boxes as they are displayed.
    runReport(session, {.layout = crPurchaseOrder(),
                        .source = "PurchaseOrder",
                        .parameters = {{"QTClientSaleTaxNo", session.gClientSaleTaxNo}},
                        .formula = report::formula("{PurchaseOrder.PONo} = ? and {PurchaseOrder.VDate} = ? "
                                                   "and {PurchaseOrder.TitleName} = ?",
                                                   {txtPONo.whole(), takeDate(), session.gTitleName}),
                        .texts = {{"PONoText", txtPONo.text()}, {"PODateText", mskDate.text()}}});
}

void frmPurchaseOrder::NextOrderNo() {
    // Whenever an order number is proposed, the record number is renewed with it.
    txtPONo.propose(orderBook.nextNumber(db(), cmbTitleName.text()));
    NextRecordNo();
}

void frmPurchaseOrder::ShowOrderGrid() {
    m_grid.setRows(orderBook.linesOf(db(), session.gTitleName, txtPONo.whole()));
}

void frmPurchaseOrder::FillUsedDescriptions() {
    cmbDesc.setItems(orderBook.usedDescriptions(db()), cmbDesc.text());
}

void frmPurchaseOrder::FillItemNames() {
    cmbDesc.setItems(codedItemNames(db()), cmbDesc.text());
}

void frmPurchaseOrder::FillAllDescriptions() {
    // Repeated calls stay cheap, because the whole table is read only on the first call after the
    // list was dropped.
    cmbDesc.setItems(m_descriptions.catchUp(db()), cmbDesc.text());
}

} // namespace qorb::orders
