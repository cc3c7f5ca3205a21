/*
 * Lets the user search for invoices, purchase orders or challans, pick one from the grid and show
 * it in the chosen layout. One table of choices ties each option button to its kind of document,
 * layout, run function, copies and menu right, and nearly everything else asks chosen() for the
 * current entry. An opener enables its options, search() fills the grid, pick() copies a row into
 * the boxes, and view() builds the report from those boxes, so a document can also be typed in
 * without a search.
 */
#include "sales/print_window.h"

#include "orders/challan_layouts.h"
#include "orders/order_layouts.h"
#include "sales/invoice_layouts.h"

#include <algorithm>

namespace qorb::sales {
namespace {

using enum DocumentKind;

// view() takes as many words from the front as the choice has copies: 2 gives ORIGINAL and
// DUPLICATE, 0 gives an empty list. No choice may ask for more than the three listed here.
const QStringList copyWords{"ORIGINAL", "DUPLICATE", "TRIPLICATE"};

struct Wording {
    QString numberColumn;
    QString referenceColumn;
    QString numberMissing;
};

// Invoice leaves the switch for the return below it, so a kind without a case of its own would get
// the invoice wording.
Wording wordingOf(DocumentKind kind) {
    switch (kind) {
    case PurchaseOrder:
        return {"PONO #", "CODE", "Purchase order # is missing, please enter purchase order #."};
    case DeliveryChallan:
        return {"CHALLAN #", "CODE", "Delivery challan # is missing, please enter delivery challan #."};
    case Invoice:
        break;
    }
    return {"INVOICE #", "CHALLAN #", "Invoice # is missing, please enter invoice #"};
}

// The field names are the same for each kind and only two headings change. pick() reads the row by
// these names, so they must stay in step with it.
std::vector<GridColumn> columnsOf(DocumentKind kind) {
    const Wording wording = wordingOf(kind);
    return {{"Number", wording.numberColumn, 1250},
            {"VDate", "DATE", 1350, Format::Date},
            {"PartyName", "PARTY NAME", 3400},
            {"Reference", wording.referenceColumn, 1350}};
}

} // namespace

// The options and the table of choices are members with initialisers, so they are ready before
// this body runs, and arrange() and the checks can rely on them.
frmInvoiceGenerate::frmInvoiceGenerate(Session& session)
    : PeriodWindow(session, "frmInvoiceGenerate", "SALE TAX INVOICE / BILL") {
    hideMinimizeImage();
    arrange();
    setUpCaptions();
    FillPartyCombo(session, cmbPartyName);

    cmdSearch.checks({validPeriod()});
    cmdSearch.onClick([this] { search(); });
    dg.setColumns(columnsOf(m_listedKind));
    dg.pickOnClick();
    dg.onPick([this](const Row& document) { pick(document); });
    // Runs after hasNumber(), so an empty box gets the message for its kind of document first. The
    // value itself is dropped here, and view() reads it again.
    const Check wholeNumber = [this] {
        static_cast<void>(numberBox().whole()); // says what is wrong with it
        return true;
    };
    // Without its title, or the party of a bill, an invoice layout would print an empty page as though the
    // invoice had nothing on it.
    const Check titleChosen = [this] {
        return chosen().kind != Invoice || !this->session.gTitleName.isEmpty() ||
               refuse("No trading title has been chosen, please choose one under TITLE", chosen().option);
    };
    // Compares the run function rather than the kind, because optInvoiceWithSalesTax is also an
    // Invoice but goes through taxInvoiceRun, which makes no use of the party name.
    const auto billed = [this] { return chosen().run == billRun; };
    // The checks look up the chosen option when they run, not when they are set up here, so they
    // follow a later change of option.
    cmdView.checks({[this] { return hasNumber(); }, wholeNumber, validDate(mskDate), titleChosen,
                    when(billed, filled(cmbPartyName, "Party name is missing, please select party name")),
                    when(billed, knownParty(cmbPartyName))});
    cmdView.onClick([this] { view(); });
    cmdCancel.onClick([this] { hide(); });
}

// The order of the entries is the order of the options in the window. A new layout needs an entry
// here, a place in the tab order in arrange() and a mention in the opener that offers it. The
// entries refer to the option members themselves, so the table is only good for this window.
std::vector<frmInvoiceGenerate::Choice> frmInvoiceGenerate::allChoices() {
    const char* taxInvoices = "mnuViewPrintInvoice";
    const char* invoices = "mnuViewInvoice";
    const char* orders = "mnuViewPurchaseOrder";
    const char* challans = "mnuViewDeliveryChallan";
    return {
        {optSaleTaxInvoice, Invoice, crSalesTaxInvoice, taxInvoiceRun, 3, taxInvoices},
        {optSaleTaxInvoiceDW, Invoice, crSalesTaxInvoiceDW, taxInvoiceRun, 3, taxInvoices},
        {optInvoice, Invoice, crInvoice, billRun, 2, invoices},
        {optInvoiceWithBalance, Invoice, crInvoiceWithBalance, billRun, 2, invoices},
        {optBill, Invoice, crBill, billRun, 0, "mnuViewPrintBill"},
        {optInvoiceWithSalesTax, Invoice, crInvoiceWithSalesTax, taxInvoiceRun, 2, taxInvoices},
        {optPurchaseOrder, PurchaseOrder, orders::crPurchaseOrder, orderRun, 0, orders},
        {optPurchaseOrderWithoutRate, PurchaseOrder, orders::crPurchaseOrderWithoutRate, orderRun, 0, orders},
        {optDeliveryChallan, DeliveryChallan, orders::crDeliveryChallan, challanRun, 2, challans},
        {optDeliveryChallanByDemandNo, DeliveryChallan, orders::crDeliveryChallanByDemandNo, challanRun, 2,
         challans},
    };
}

// Needs one option to be checked at any time. The assertion is gone in a release build, where
// dereferencing the end of the table would be undefined.
const frmInvoiceGenerate::Choice& frmInvoiceGenerate::chosen() const {
    const auto choice =
        std::ranges::find_if(m_choices, [](const Choice& each) { return each.option.isChecked(); });
    Q_ASSERT(choice != m_choices.end());
    return *choice;
}

// The box that holds the document's own number. The other one then holds the reference: the
// challan number of an invoice, or the party code of an order or challan.
TextBox& frmInvoiceGenerate::numberBox() {
    return chosen().kind == Invoice ? txtInvoiceNo : txtChallanNo;
}

void frmInvoiceGenerate::arrange() {
    std::vector<Item> layouts;
    for (const Choice& choice : m_choices)
        layouts.emplace_back(choice.option);
    for (TextBox* box : {&txtInvoiceNo, &txtChallanNo})
        box->setFixedWidth(mskDate.width());

    QWidget& searchBoxes =
        panel("Frame3", column({
                            options(layouts),
                            fields({{Label5, cmbPartyName}, {Label3, mskDateFrom}, {Label4, mskDateTo}}),
                        }));
    frOuter.setContent(column({
                           row({searchBoxes, stretched(dg)}),
                           fields({{lblInvoice, txtInvoiceNo},
                                   {Label2, mskDate},
                                   {lblChallan, txtChallanNo},
                                   {lblCareOf, cmbStamp}},
                                  4),
                           panel("frButton", buttons({cmdSearch, cmdView, cmdCancel})),
                       }),
                       880);
    // The tab order is spelled out, unlike the list of options above, which comes from the table.
    // The number and date boxes come last, since picking a row fills them.
    setTabOrder({&optSaleTaxInvoice,
                 &optSaleTaxInvoiceDW,
                 &optInvoice,
                 &optInvoiceWithBalance,
                 &optBill,
                 &optInvoiceWithSalesTax,
                 &optPurchaseOrder,
                 &optPurchaseOrderWithoutRate,
                 &optDeliveryChallan,
                 &optDeliveryChallanByDemandNo,
                 &cmbPartyName,
                 &mskDateFrom,
                 &mskDateTo,
                 &cmdSearch,
                 &dg,
                 &cmbStamp,
                 &cmdView,
                 &cmdCancel,
                 &txtInvoiceNo,
                 &mskDate,
                 &txtChallanNo});
}

void frmInvoiceGenerate::setUpCaptions() {
    const auto captions = [this](OptionButton& option, const QString& first, const QString& second = {}) {
        // The texts are captured by copy because the handler outlives this call; the option is a
        // member, so a reference to it is enough. The handler also ignores the change of an option
        // that has just lost its check.
        option.onChange([=, this, &option] {
            if (!option.isChecked())
                return;
            frOuter.setTitle(option.text());
            lblInvoice.setText(first);
            if (!second.isEmpty()) {
                lblChallan.setText(second);
                // Drops the colon for the accessible name: "CHALLAN #:" becomes "CHALLAN #".
                txtChallanNo.setAccessibleName(second.chopped(1));
            }
        });
    };
    captions(optSaleTaxInvoice, "INVOICE #:");
    captions(optInvoice, "INVOICE #:");
    captions(optBill, "INVOICE #:");
    captions(optPurchaseOrder, "PARTY CODE:", "PO.#:");
    captions(optDeliveryChallan, "PARTY CODE:", "CHALLAN #:");
}

void frmInvoiceGenerate::openForTaxInvoices() {
    openWith({&optSaleTaxInvoice, &optSaleTaxInvoiceDW, &optInvoice, &optBill});
}

void frmInvoiceGenerate::openForInvoices() {
    openWith({&optSaleTaxInvoice, &optSaleTaxInvoiceDW, &optInvoice, &optInvoiceWithBalance, &optBill});
}

void frmInvoiceGenerate::openForPurchaseOrders() {
    openWith({&optPurchaseOrder, &optPurchaseOrderWithoutRate});
}

void frmInvoiceGenerate::openForDeliveryChallans() {
    openWith({&optDeliveryChallan, &optDeliveryChallanByDemandNo});
}

void frmInvoiceGenerate::openWith(std::initializer_list<OptionButton*> enabled) {
    // Cancel only hides the window, so options enabled by an earlier opener would otherwise still
    // be on offer.
    ResetReportOptions();
    // The invoice with sale tax is offered in every mode, after the opener's own layouts, which come first
    // when a disabled option has to give up the selection.
    std::vector<OfferedOption> offered;
    for (OptionButton* option : enabled)
        offered.push_back({*option, choiceOf(*option).menuItem});
    offered.push_back({optInvoiceWithSalesTax, choiceOf(optInvoiceWithSalesTax).menuItem});
    offerOptions(offered);
    open();
    // Asked for after offerOptions(), which may have moved the selection to another option.
    chosen().option.focus();
}

// Matches by address, not by name or text. The option must be one from the table, as the result of
// the search is used without a test for the end.
const frmInvoiceGenerate::Choice& frmInvoiceGenerate::choiceOf(const OptionButton& option) const {
    return *std::ranges::find_if(m_choices,
                                 [&option](const Choice& each) { return &each.option == &option; });
}

void frmInvoiceGenerate::ResetReportOptions() {
    for (const Choice& choice : m_choices)
        choice.option.setEnabled(false);
}

// Keeps the period in the session and notes the kind that was listed, since the option may change
// before a row is picked.
void frmInvoiceGenerate::search() {
    const Period searched = period();
    session.gDateFrom = searched.from;
    session.gDateTo = searched.to;
    dg.setRows(findDocuments(db(), chosen().kind, session.gTitleName, searched, cmbPartyName.text()));
    m_listedKind = chosen().kind;
    dg.setColumns(columnsOf(m_listedKind));
}

// Rows of an invoice list are ignored while an order or challan is chosen, and the other way
// round. Orders and challans share their boxes, so between these two the party code, date and
// party name are still taken, but not the number: with challans listed and a purchase order
// chosen, txtChallanNo stays as it was.
void frmInvoiceGenerate::pick(const Row& document) {
    // The number of one kind of document must not be taken for that of another.
    const bool invoice = m_listedKind == Invoice;
    if (invoice != (chosen().kind == Invoice))
        return;
    (invoice ? txtChallanNo : txtInvoiceNo).setValue(document["Reference"]);
    mskDate.setDate(document["VDate"].date());
    cmbPartyName.setValue(document["PartyName"]);
    if (m_listedKind == chosen().kind)
        numberBox().setValue(document["Number"]);
}

// Builds the check and calls it at once, so that the box and the message suit the option chosen at
// the moment of the click.
bool frmInvoiceGenerate::hasNumber() {
    return filled(numberBox(), wordingOf(chosen().kind).numberMissing)();
}

// Runs once the checks of cmdView have passed. The run function knows only the data of its kind,
// so the layout and the copy words are added from the same table entry before the report is shown.
void frmInvoiceGenerate::view() {
    const Choice& choice = chosen();
    const DocumentToPrint document{numberBox().whole(), mskDate.date(), cmbPartyName.text(), cmbStamp.text()};
    session.gVoucherDate = document.date;
    ReportRun run = choice.run(session, document);
    run.layout = choice.layout();
    run.copies = copyWords.first(choice.copies);
    showReport(run);
}

} // namespace qorb::sales
