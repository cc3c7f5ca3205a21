/*
 * Runs the window in which the lines of a delivery challan are entered, changed and printed. The
 * lists feed one another: the party code gives the order numbers, an order number gives the
 * order's lines, and a picked line or a description gives the demand numbers, so each lookup reads
 * what the boxes before it hold. m_orderLines keeps the rows behind the numbered descriptions and
 * is replaced whenever an order is loaded. For a write, typedLine() gathers the boxes into a
 * ChallanLine, and showStoredLine() goes the other way in an order that suits the change handlers.
 */
#include "orders/challan_window.h"

#include "core/report_run.h"
#include "orders/challan_layouts.h"
#include "orders/refusals.h"

namespace qorb::orders {
namespace {

constexpr auto numberMissing = "DeliveryChallan # is missing, please enter DeliveryChallan #";

} // namespace

frmDeliveryChallan::frmDeliveryChallan(Session& session)
    : LineForm(session, {.names = {.window = "frmDeliveryChallan",
                                   .caption = "DELIVERY CHALLAN",
                                   .title = "DELIVERY CHALLAN",
                                   .modifyTitle = "MODIFY DELIVERY CHALLAN",
                                   .deleteTitle = "DELETE DELIVERY CHALLAN",
                                   .outerFrame = "frOuterDeliveryChallan",
                                   .numberBox = "txtDeliveryChallanNo",
                                   .menuItems = "DeliveryChallan"},
                         .book = challanBook,
                         .recordNoLength = 8,
                         .descriptionLength = 100,
                         .unitLength = 6,
                         .grid = "dgDeliveryChallan",
                         .gridCaption = "DELIVERY CHALLAN DETAIL",
                         .recordColumn = {"RecordNo", "RECORD", 950}}) {
    // The handlers are in place before the titles are filled, so a title that changes the box by
    // being filled in gets its own number through NextChallanNo().
    arrange(boxes(), buttons({cmdSave, cmdModify, cmdDelete, cmdAddParty, cmdPrint, cmdNew}));
    txtType.setText("Pcs");
    setUpLookups();
    setUpButtons();
    NextChallanNo();
    FillTitleCombo(session, cmbTitleName);
}

Item frmDeliveryChallan::boxes() {
    cmbPartyPONo.holds("PONo");
    txtCtn.holds("CTN");
    txtCtn.setWidthInCharacters(10);
    txtType.setAccessibleName("UNIT");
    return fields({
        {"TITLE:", cmbTitleName},
        {"DELIVERY CH.#:", txtDeliveryChallanNo},
        {"RECORD #:", txtRecordNo},
        {"DATE:", mskDate},
        {"PARTY NAME:", cmbPartyName},
        {"PARTY CODE:", txtPartyCode},
        {"P.O.#:", cmbPartyPONo},
        {"DESCRIPTION:", cmbDescSrNo},
        {"DESCRIPTION:", cmbDesc},
        {"G.E.# / BILTY #:", txtGateEntryNo},
        {"DEMAND #:", cmbDemandNo},
        {"NO. OF CTN:", txtCtn},
        {"QUANTITY:", row({txtQuantity, txtType, spring()})},
    });
}

void frmDeliveryChallan::setUpLookups() {
    onActivate([this] { FillChallanDescriptions(); });
    cmbTitleName.onChange([this] { NextChallanNo(); });
    cmbTitleName.onLeave([this] {
        // Passing the title must keep the number of the challan to change, or to add a line to.
        if (!editsStoredLines() && !txtDeliveryChallanNo.isTyped())
            NextChallanNo();
    });
    txtDeliveryChallanNo.onLeave([this] {
        // filled() only builds the check, and the second pair of parentheses runs it here. When it
        // fails, the grid and the order lines stay as they are.
        if (!filled(txtDeliveryChallanNo, numberMissing)())
            return;
        ShowChallanGrid();
        LoadOrderLines();
    });
    cmbPartyName.onChange([this] { offerOrderNumbers(); });
    cmbPartyName.onLeave([this] { offerOrderNumbers(); });
    cmbPartyPONo.onLeave([this] { followOrderNumber(); });
    // A text that stands for none of the loaded order lines gives a null line and empties the
    // description.
    cmbDescSrNo.onChange([this] {
        const Row* line = m_orderLines.picked(cmbDescSrNo.text());
        cmbDesc.setText(line ? (*line)["Description"].text() : QString());
        if (line) // the description may be that of the line picked before
            offerDemandNumbers();
    });
    // An empty description starts from what stands in cmbDescSrNo, even when that text matches no
    // order line and the handler above has just emptied the box.
    cmbDesc.onEnter([this] {
        if (cmbDesc.text().isEmpty())
            cmbDesc.setText(cmbDescSrNo.text());
    });
    cmbDesc.onChange([this] { offerDemandNumbers(); });
}

void frmDeliveryChallan::setUpButtons() {
    // Modify and Delete refuse an unknown party with partyCodeNotFound, Save with
    // partyNameNotFound. Delete checks the heading alone and needs no quantity.
    const Check storedHeading = headingFilled(numberMissing, partyCodeNotFound);
    cmdSave.checks({headingFilled(numberMissing, partyNameNotFound), descriptionFilled(),
                    filled(txtQuantity, quantityMissing)});
    cmdModify.checks({storedHeading, filled(txtQuantity, quantityMissingOnModify)});
    cmdDelete.checks({storedHeading});
    // The date is checked along with the number because print() selects the challan by both.
    cmdPrint.checks({filled(txtDeliveryChallanNo, "Delivery challan # is missing, please enter challan #."),
                     validDate(mskDate)});
    cmdPrint.onClick([this] { print(); });
    // The next challan keeps the title and the date, and the focus is where a clerk begins it.
    cmdNew.onClick([this] {
        NextChallanNo();
        clearAll({&cmbPartyName, &cmbPartyPONo, &cmbDescSrNo, &cmbDesc, &txtGateEntryNo, &cmbDemandNo,
                  &txtCtn, &txtQuantity});
        // Must follow NextChallanNo(), since the grid goes by the number in the box. Called
        // earlier, it would show the lines of the challan just left.
        ShowChallanGrid();
        mskDate.focus();
    });
}

void frmDeliveryChallan::openTo(Task task) {
    showTask(task);
    open();
    if (task == Task::Enter)
        cmbTitleName.focus();
}

// The caller supplies the key, which is what tells the two writes apart: addLine() passes newKey()
// and modifyLine() passes storedKey(). Of the boxes read here only the description is trimmed.
ChallanLine frmDeliveryChallan::typedLine(const LineKey& key) {
    return {.key = key,
            .heading = typedHeading(),
            .gateEntryNo = txtGateEntryNo.text(),
            .cartons = txtCtn.text(),
            .partyPONo = cmbPartyPONo.text(),
            .description = cmbDesc.trimmed(),
            .demandNo = cmbDemandNo.text(),
            .quantity = txtQuantity.whole(),
            .unit = txtType.text()};
}

std::optional<Row> frmDeliveryChallan::storedLine(qint64 recordNo) {
    return storedChallanLine(db(), recordNo);
}

void frmDeliveryChallan::showStoredLine(const Row& line) {
    // Each box before those that follow its changes.
    showLine(line, line["DeliveryChallanNo"].whole());
    cmbPartyPONo.setValue(line["PONo"]);
    // A text that picks no order line empties cmbDesc through the change handler, so the stored
    // description has to be put in after this.
    cmbDescSrNo.setValue(line["Description"]);
    cmbDesc.setValue(line["Description"]);
    // The list comes before the stored number, because offering it also proposes a number, which
    // the next line replaces with the stored one.
    offerDemandNumbers();
    cmbDemandNo.setValue(line["DemandNo"]);
    txtGateEntryNo.setValue(line["GateEntryNo"]);
    txtCtn.setValue(line["CTN"]);
}

// Goes by the party code and not by the name, so the code must be in its box before this runs.
void frmDeliveryChallan::offerOrderNumbers() {
    cmbPartyPONo.setItems(customerOrderNumbers(db(), txtPartyCode.text()), cmbPartyPONo.text());
}

void frmDeliveryChallan::offerDemandNumbers() {
    const QStringList numbers = demandNumbers(db(), chosenOrder(), cmbDesc.text());
    // Equal lines of an order may each have a demand number of their own: a line picked by its number
    // proposes its own, a description alone the first.
    const Row* line = m_orderLines.picked(cmbDescSrNo.text());
    // A picked line stops counting once the description has been changed to another text.
    const bool picked = line && (*line)["Description"].text() == cmbDesc.text();
    // With the numbers D1 and D2, a picked line that has D2 proposes D2, while a description typed
    // by hand proposes D1. If the list is empty, the number already in the box is proposed again.
    cmbDemandNo.setItems(numbers, picked ? (*line)["DemandNo"].text() : numbers.value(0, cmbDemandNo.text()));
}

// The demand numbers are offered again only if their list differs from the one in the box. Leaving
// the order number a second time therefore keeps a demand number that was chosen by hand.
void frmDeliveryChallan::followOrderNumber() {
    LoadOrderLines();
    // The same item under another order has another demand number, though no description has changed.
    if (demandNumbers(db(), chosenOrder(), cmbDesc.text()) != cmbDemandNo.items())
        offerDemandNumbers();
    // The grid now shows the title's lines under this order number, in place of the lines of the
    // challan, until ShowChallanGrid() runs again.
    m_grid.setRows(challanBook.linesWith(db(), cmbTitleName.text(), "PONo", cmbPartyPONo.text()));
}

// Title, date and number must all match, so a challan stored under another day than the one in the
// date box is not selected. Reading the date through takeDate() also makes it the session's
// gVoucherDate.
void frmDeliveryChallan::print() {
    runReport(session,
              {.layout = crDeliveryChallan(),
               .source = "DeliveryChallan",
               .parameters = {{"QTClientSaleTaxNo", session.gClientSaleTaxNo}},
               .formula = report::formula("{DeliveryChallan.TitleName} = ? and {DeliveryChallan.VDate} = ? "
                                          "and {DeliveryChallan.DeliveryChallanNo} = ?",
                                          {session.gTitleName, takeDate(), txtDeliveryChallanNo.whole()}),
               .texts = {{"CopyText", "ORIGINAL"}, {"BlankText1", ""}, {"BlankText2", ""}}});
}

// The number depends on the title, which is why a change of title asks for it again.
void frmDeliveryChallan::NextChallanNo() {
    txtDeliveryChallanNo.propose(challanBook.nextNumber(db(), cmbTitleName.text()));
    NextRecordNo();
}

void frmDeliveryChallan::LoadOrderLines() {
    // Replaced before the items are set, because the change handler of cmbDescSrNo looks its text
    // up in m_orderLines.
    m_orderLines = NumberedLines(orderLines(db(), chosenOrder()));
    cmbDescSrNo.setItems(m_orderLines.items(), cmbDescSrNo.text());
    // An order without lines, or an order number that is not known, still leaves descriptions to
    // choose from: those used on challans before.
    if (const QStringList descriptions = m_orderLines.descriptions(); descriptions.isEmpty())
        FillChallanDescriptions();
    else
        cmbDesc.setItems(descriptions, cmbDesc.text());
}

void frmDeliveryChallan::FillChallanDescriptions() {
    cmbDesc.setItems(challanBook.usedDescriptions(db()), cmbDesc.text());
}

void frmDeliveryChallan::ShowChallanGrid() {
    m_grid.setRows(challanBook.linesOf(db(), cmbTitleName.text(), txtDeliveryChallanNo.whole()));
}

} // namespace qorb::orders
