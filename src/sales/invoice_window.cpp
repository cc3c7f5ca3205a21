/*
 * Runs the window in which an invoice is entered, or loaded, changed and deleted. Its two frames
 * take turns: the load panel asks for a stored invoice, the entry frame shows its lines or those
 * of a new one. Lines typed here go into the staging table first, and the grid and totals are read
 * back from there, until save or remove settles the invoice as a whole. Whether m_loaded holds an
 * invoice decides which menu right a write needs, what a save does and where the window goes
 * afterwards. LineSrNo carries the current line from one click to the next.
 */
#include "sales/invoice_window.h"

#include "platform/forms/function_key.h"
#include "sales/invoice_layouts.h"
#include "sales/print_runs.h"

namespace qorb::sales {
namespace {

constexpr auto numberMissing = "Invoice # is missing, please enter Invoice #";
constexpr auto partyMissing = "Party name is missing, please select party name";

GridColumn figureColumn(const QString& field, const QString& caption, Format format = Format::Text) {
    return {field, caption, 1200, format, Qt::AlignHCenter};
}

// The description gives way to the columns beside it: it is 2150 wide when the four price and tax
// columns follow, and 5600 without them.
std::vector<GridColumn> itemColumns(int descriptionWidth) {
    return {{"SrNo", "SR #"},
            {"Description", "DESCRIPTION", descriptionWidth},
            figureColumn("PONo", "P.O"),
            figureColumn("Quantity", "QUANTITY"),
            figureColumn("Rate", "RATE")};
}

std::vector<GridColumn> itemAndTaxColumns() {
    std::vector<GridColumn> columns = itemColumns(2150);
    columns.insert(columns.end(),
                   {figureColumn("Price", "PRICE"), figureColumn("RateOfSaleTax", "TAX"),
                    figureColumn("SaleTaxPayable", "S.T.VALUE"), figureColumn("ValueIncludingTax", "NET")});
    return columns;
}

} // namespace

frmInvoice::frmInvoice(Session& session) : InvoiceForm(session) {
    hideMinimizeImage();
    setUpEntryFrame();
    setUpLineButtons();
    setUpInvoiceButtons();
    setUpFunctionKeys();
    setUpLoadPanel();

    // Spelled this->session because the bare name means the constructor's parameter here, which
    // the lambda does not capture.
    cmbTitleName.onChange([this] {
        proposeNumber();
        SelectTitleHeader(this->session, cmbTitleName.text());
    });
    FillTitleCombo(session, cmbTitleName);
    FillTitleCombo(session, cmbModifyTitleName);
    proposeNumber(); // also where there is no title yet

    // Returning false keeps the window open. Once the user has agreed, a failed discard does not
    // stop the closing.
    onUnload([this] {
        if (!confirm("Are you sure you want to close this Invoice"))
            return false;
        attempt([this] { discardStaged(); }); // should this fail, the next opening discards them
        return true;
    });
}

void frmInvoice::setUpEntryFrame() {
    cmdNewInvoice.setFixedHeight(txtInvoiceNo.height());
    dgInvoice.setFixedHeight(224);
    for (DisplayBox* total : {&txtValueExSaleTax, &txtSaleTax, &txtTotalCED, &txtNetAmount})
        total->setWidthInCharacters(10); // with its margins, room for the eleven digits of the largest amount

    const Item totals = strip({{"VALUE EX.", txtValueExSaleTax},
                               {"SALE TAX", txtSaleTax},
                               {"NET CED", txtTotalCED},
                               {"NET AMOUNT", txtNetAmount}});
    frOuterInvoice.setContent(
        column({
            panel("frDebitButton", column({entryBoxes(cmdNewInvoice),
                                           row({*new Label({}, "F8 GOES TO THE ITEMS"), spring(), cmdNew,
                                                cmdModify, cmdDelete}),
                                           dgInvoice})),
            panel("frSave", row({buttons({cmdModifyInvoice, cmdDeleteInvoice, cmdAddParty, cmdPrint}),
                                 spring(), totals})),
        }),
        890);
    setTabOrder({&cmbTitleName,   &mskDate,          &txtInvoiceNo,     &txtTermOfSale, &txtRateOfSaleTax,
                 &txtFurtherTax,  &txtCED,           &txtDTRE,          &cmbPartyName,  &cmbPartyPONo,
                 &cmbChallanNo,   &txtGateEntryNo,   &chkInvoiceDesc,   &cmbDescSrNo,   &cmbDesc,
                 &txtInvoiceDesc, &txtDescCode,      &txtWeight,        &cmbDemandNo,   &txtQuantity,
                 &txtType,        &txtRate,          &txtPrice,         &cmdNew,        &cmdModify,
                 &cmdDelete,      &cmdModifyInvoice, &cmdDeleteInvoice, &cmdPrint,      &cmdAddParty,
                 &cmdNewInvoice,  &dgInvoice});
}

void frmInvoice::setUpLineButtons() {
    // Builds the header check with a message of its own for an unknown party. The party is looked
    // up at the moment of the click, and by the rule that also fills the list, so a typed name of
    // a group account is refused.
    const auto header = [this](const QString& unknownParty) -> Check {
        return [this, unknownParty] {
            return allPass(
                {filled(txtInvoiceNo, numberMissing), validDate(mskDate), filled(cmbPartyName, partyMissing),
                 require([this] { return invoicePartyNamed(db(), cmbPartyName.text()).has_value(); },
                         unknownParty, cmbPartyName)});
        };
    };
    const Check headerOfStagedLine = header("Party Code not found, please select correct party name");
    // Passes whatever the boxes hold and is there for its effect. It stands last in both lists,
    // after the checks on what was typed.
    const Check calculated = [this] {
        CalculateLineAmounts();
        return true;
    };

    cmdNew.checks({filled(txtTermOfSale, "Term of sale is missing, please enter term of sale"),
                   header(unknownPartyMessage),
                   filled(cmbDesc, "Description is missing, please enter description"),
                   filled(txtQuantity, "Quantity is missing, please enter quantity"),
                   filled(txtRate, "Rate is missing, please enter rate"), calculated});
    cmdNew.onClick([this] { addTypedLine(); });
    cmdModify.checks({headerOfStagedLine, calculated});
    cmdModify.onClick([this] { modifyCurrentLine(); });
    cmdDelete.onClick({headerOfStagedLine}, [this] { deleteCurrentLine(); });

    dgInvoice.onPick([this](const Row& line) {
        // From here on Modify and Delete act on the picked line.
        LineSrNo = line["SrNo"].whole();
        showLine(line);
        txtQuantity.focus(); // what a picked line is mostly changed for
    });
}

void frmInvoice::setUpInvoiceButtons() {
    // Goes by the total as showStagedLines last displayed it, so lines that come to 0 are treated
    // like no lines.
    const Check hasEntries =
        require([this] { return txtNetAmount.text() != "0"; }, noEntryMessage, txtInvoiceNo);
    cmdModifyInvoice.checks({hasEntries});
    cmdModifyInvoice.onClick({filled(txtInvoiceNo, numberMissing), validDate(mskDate)}, [this] { save(); });
    cmdDeleteInvoice.checks({hasEntries});
    cmdDeleteInvoice.onClick([this] { remove(); });
    // Asks for no invoice number, because print takes SavedInvoiceNo and not the box.
    cmdPrint.onClick({validDate(mskDate)}, [this] { print(); });
    // Only the number is proposed again; staged lines stay. While stored invoices are being
    // modified the button does nothing.
    cmdNewInvoice.onClick([this] {
        if (session.gInvoiceMode != Mode::New)
            return;
        proposeNumber();
        mskDate.focus(); // as after a save, where the next invoice begins
    });
}

/// The same keys as in the voucher window.
void frmInvoice::setUpFunctionKeys() {
    offerLines(*this, frOuterInvoice, dgInvoice);
    giveFunctionKey(*this, frOuterInvoice, Qt::Key_F9, cmdModifyInvoice);
    giveFunctionKey(*this, frOuterInvoice, Qt::Key_F10, cmdPrint);
    giveFunctionKey(*this, frOuterInvoice, Qt::Key_F2, cmdNewInvoice);
    cmdAddParty.serve(*this, frOuterInvoice, &cmbPartyName);
}

void frmInvoice::setUpLoadPanel() {
    frOuterInvoiceNo.setContent(column({
                                    fields({{"INVOICE #:", txtShowInvoiceNo},
                                            {"INVOICE DATE:", mskDateModifyInvoice},
                                            {"TITLE NAME:", cmbModifyTitleName}}),
                                    panel("frButton", buttons({cmdInvoiceNoOkay, cmdInvoiceNoCancel})),
                                }),
                                440);
    txtShowInvoiceNo.setFixedWidth(mskDateModifyInvoice.width());
    txtShowInvoiceNo.holds("InvoiceNo");
    cmdInvoiceNoOkay.checks(
        {filled(txtShowInvoiceNo, "Please enter Invoice #, empty field doesn't show any Invoice"),
         validDate(mskDateModifyInvoice)});
    cmdInvoiceNoOkay.onClick([this] { load(); });
    // The item detail is the invoice of the party in the box, not of the one before.
    cmbPartyName.onChange([this] {
        // An empty accessible name stands for a grid without a caption, as openForEntry leaves it.
        // Only a grid that already shows an item detail follows the party.
        if (!dgInvoice.accessibleName().isEmpty())
            showItemCaption();
    });
    cmdInvoiceNoCancel.onClick([this] { hide(); });
}

// Modes

void frmInvoice::openForEntry() {
    // Has to be read before the box is unlocked below. A locked box still shows the number of a
    // loaded invoice, which must not be offered for a new one; a number in an unlocked box is left
    // alone.
    const bool showsStoredNumber = txtInvoiceNo.isReadOnly();
    startOver(Mode::New, "SALES TAX INVOICE");
    cmbPartyName.setItems(invoicePartyNames(db()));
    dgInvoice.setColumns(itemAndTaxColumns());
    dgInvoice.setCaption({});
    txtInvoiceNo.setLocked(false);
    // Comes after startOver has reset m_loaded, since proposeNumber would otherwise bring the
    // stored number back.
    if (showsStoredNumber)
        proposeNumber();
    showOnly(frOuterInvoice);
    open();
    cmbTitleName.focus();
}

void frmInvoice::openForModification() {
    startOver(Mode::Modify, "MODIFY SALES TAX INVOICE");
    cmbPartyName.setItemsShowingFirst(invoicePartyNames(db()));
    showLoadPanel();
    open();
}

// Both ways of opening pass through here. The staged lines are discarded first, so that the grid
// and totals drawn at the end no longer show the previous invoice.
void frmInvoice::startOver(Mode mode, const QString& caption) {
    discardStaged();
    session.gInvoiceMode = mode;
    m_loaded.reset();
    LineSrNo = 0;
    setWindowTitle(caption);
    mskDate.setDate(QDate::currentDate());
    showStagedLines();
}

void frmInvoice::showLoadPanel() {
    // From here until the next load nothing counts as loaded, so writingItem and save cannot
    // mistake the finished invoice for the current one.
    m_loaded.reset();
    showOnly(frOuterInvoiceNo);
    txtShowInvoiceNo.focus();
}

void frmInvoice::proposeNumber() {
    // The box is locked while an invoice is loaded, so a return to its title has to bring its number back.
    const QString title = cmbTitleName.text();
    // With invoice 12 of one title loaded, choosing another title shows that title's next number,
    // and choosing the first again shows 12.
    const bool atHome = m_loaded && m_loaded->header.key.title == title;
    txtInvoiceNo.setValue(atHome ? m_loaded->header.key.number : nextInvoiceNumber(db(), title));
}

// Lines

QString frmInvoice::writingItem() const {
    // Follows m_loaded and not the mode of the session.
    return m_loaded ? "mnuModifyInvoice" : "mnuEnterInvoice";
}

// The guard is empty: clearing the staging table asks for no menu right.
void frmInvoice::discardStaged() {
    write(
        {}, [this] { discardLines(db()); }, [] {});
}

void frmInvoice::addTypedLine() {
    const InvoiceHeader header = typedHeader();
    const InvoiceLine line = typedLine();
    // The 0 stands for no line, so all staged lines count beside the new one.
    checkNetWith(line, header.cedRate, 0);
    session.gVoucherDate = header.key.date;
    write(
        {.menuItem = writingItem()}, [&] { return addLine(db(), header, line); },
        [this](qint64 srNo) {
            // The new line becomes the current one, so it can be modified or deleted at once
            // without being picked.
            LineSrNo = srNo;
            finishLine("Invoice Item has saved successfully");
            reloadDescriptions();
        });
}

void frmInvoice::modifyCurrentLine() {
    const InvoiceHeader header = typedHeader();
    const InvoiceLine line = typedLine();
    // Passes the line's own number so that its old amount is not counted beside the new one. When
    // no line is current, modifyLine finds no row and refuses.
    checkNetWith(line, header.cedRate, LineSrNo);
    session.gVoucherDate = header.key.date;
    write(
        {.menuItem = writingItem()}, [&] { return modifyLine(db(), LineSrNo, header, line); },
        [this] {
            finishLine("Party invoice has modified successfully");
            reloadDescriptions();
        });
}

/// Before a line is staged: what the invoice comes to with it, in the place of staged line `replaced`.
void frmInvoice::checkNetWith(const InvoiceLine& line, double cedRate, qint64 replaced) {
    // A percentage whose tax no amount can hold is named like an amount beyond the ledger.
    if (const std::optional<Amount> price = priceOf(line.quantity, line.rate)) {
        // Tries the percentages one by one so that the complaint lands on the box at fault.
        // valueIncludingTax below would throw as well, but without naming a box.
        for (const auto& [box, percent] : {std::pair{&txtRateOfSaleTax, line.saleTaxRate},
                                           {&txtFurtherTax, line.furtherTaxRate},
                                           {&txtCED, cedRate}}) {
            if (!tryTaxOn(*price, percent))
                box->checkLedgerAmount(std::nullopt, box);
        }
    }
    Amount net = valueIncludingTax(line, cedRate);
    // If the staged lines are 121 and 200 and the first is to become 150, the net is 150 + 200 =
    // 350; counting the old 121 too would give 471.
    for (const Row& staged : stagedLines(db())) {
        if (staged["SrNo"].whole() != replaced)
            net += staged["ValueIncludingTax"].amount();
    }
    txtNetAmount.checkLedgerAmount(net, &txtQuantity);
}

void frmInvoice::deleteCurrentLine() {
    write(
        {.menuItem = writingItem()}, [this] { return deleteLine(db(), LineSrNo); },
        [this] {
            // addLine may hand out the deleted number again, and a number kept here would then aim
            // Modify or Delete at a different line.
            LineSrNo = 0;
            finishLine("Invoice Item has deleted successfully");
        });
}

// The common end of adding, modifying and deleting a line. Grid and totals are brought up to date
// before the message, and the cursor goes to where the next line begins.
void frmInvoice::finishLine(const QString& message) {
    dgLoadInvoiceItems();
    inform(message);
    clearAmounts();
    cmbDescSrNo.focus();
}

void frmInvoice::showStagedLines() {
    dgInvoice.setRows(stagedLines(db()));
    // Sums the rows just given to the grid, so both come from the same query.
    const InvoiceTotals totals = totalsOf(dgInvoice.rows());
    txtValueExSaleTax.setValue(totals.price);
    txtSaleTax.setValue(totals.saleTax);
    // Rows hold the CED rate but no CED amount, so this total is taken from the summed price and
    // the percentage in the box: 1 percent of 250 is 2.5 and shows as 2. A box without a readable
    // number counts as 0.
    txtTotalCED.setValue(taxOn(totals.price, txtCED.tryNumber().value_or(0)));
    txtNetAmount.setValue(totals.net);
}

// Replaces the wide set of columns from openForEntry. Price and taxes then show only as totals
// below the grid.
void frmInvoice::dgLoadInvoiceItems() {
    dgInvoice.setColumns(itemColumns(5600));
    showItemCaption();
    showStagedLines();
}

void frmInvoice::showItemCaption() {
    dgInvoice.setCaption(cmbPartyName.text() + " ITEM DETAIL");
}

// The invoice as a whole

void frmInvoice::load() {
    const InvoiceKey key{cmbModifyTitleName.text(), txtShowInvoiceNo.whole(), mskDateModifyInvoice.date()};
    session.gWorkDate = key.date;
    mskDate.setDate(key.date);
    write(
        {}, [&] { return loadInvoice(db(), key); },
        [this](const LoadedInvoice& loaded) {
            // Set before the boxes are filled, so that proposeNumber, if the title changes, finds
            // this invoice and keeps its number.
            m_loaded = loaded;
            LineSrNo = 0;
            showKey(loaded.header.key);
            txtInvoiceNo.setLocked();
            // Must come before the grid is loaded, because showStagedLines reads the CED total's
            // percentage from this box.
            txtCED.setValue(loaded.header.cedRate);
            cmbPartyName.clear(); // or Save would give the invoice to the party of an earlier one
            dgLoadInvoiceItems();
            showOnly(frOuterInvoice);
            dgInvoice.focus();
        });
}

// For a loaded invoice the guard points into m_loaded, so it must not be used once showLoadPanel
// or startOver has reset that.
Guard frmInvoice::invoiceGuard() const {
    Guard guard{.menuItem = writingItem()};
    if (m_loaded)
        guard.held.push_back(&m_loaded->held);
    return guard;
}

void frmInvoice::save() {
    const InvoiceKey key = typedKey();
    session.gVoucherDate = key.date;
    write(
        invoiceGuard(),
        [&] {
            // An empty m_loaded makes this a new invoice; otherwise the stored one is passed along
            // to be replaced.
            return saveInvoice(db(), {key, cmbPartyName.text(), m_loaded});
        },
        [this, key, loaded = m_loaded.has_value()](const Account& party) {
            // Kept because the number box moves on to the next invoice below, while Print still
            // has to find this one.
            SavedInvoiceNo = key.number;
            LineSrNo = 0;
            inform(loaded ? "Invoice has modified successfully" : "Invoice has saved successfully");

            cmbPartyName.setText(party.name);
            clearForNextInvoice();
            // After a change the user is asked for the next stored invoice. After a new one the
            // window stays in the entry frame with the next number proposed.
            if (loaded)
                return showLoadPanel();
            dgLoadInvoiceItems();
            proposeNumber();
            mskDate.focus();
        });
}

void frmInvoice::remove() {
    if (!confirm("Are you sure you want to delete this Invoice"))
        return;
    // Ends both branches below. The question in onUnload can still be answered with no, so the
    // window is first brought to a state in which work can go on.
    const auto close = [this] {
        // The user may yet keep the window open.
        LineSrNo = 0;
        showStagedLines();
        unload();
    };
    // A loaded invoice has to be deleted from the books under its guard. A new one exists only as
    // staged lines, and discarding them is enough.
    if (m_loaded) {
        write(
            invoiceGuard(), [this] { return deleteInvoice(db(), *m_loaded); },
            [this, close] {
                inform("Invoice has deleted successfully");
                showLoadPanel();
                close();
            });
    } else {
        discardStaged();
        close();
    }
}

void frmInvoice::print() {
    session.gVoucherDate = mskDate.date();
    // The number is that of the last save in this window, while date and party are read from the
    // boxes as they stand.
    ReportRun run = billRun(session, {SavedInvoiceNo, session.gVoucherDate, cmbPartyName.text()});
    run.layout = crBill();
    run.viewer = Viewer::Shared;
    runReport(session, run);
}

} // namespace qorb::sales
