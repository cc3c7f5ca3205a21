/*
 * Runs the entry boxes of an invoice and the look-ups that fill one box from those before it: the
 * party offers its orders, the order its challans, the challan its lines, and the chosen line its
 * rate and quantity. The look-ups along this path take their input from chosenDelivery, which
 * gathers the current choice from the boxes. The typed... methods read the boxes into values, and
 * showLine goes the other way for a staged line. Because setting one box can set off the look-ups
 * of others, the order of the calls matters in much of this code.
 */
#include "sales/invoice_form.h"

namespace qorb::sales {
namespace {

/// Refills a list. Merely passing through the boxes must not undo a choice, so the text stays unless the
/// list has become one without it.
void offer(ComboBox& list, const QStringList& items) {
    // An unchanged list is not touched, so even a text that is not among its items survives. With
    // new items, "A12" stays if it is listed again, and otherwise the box is emptied.
    if (items != list.items())
        list.setItems(items, items.contains(list.text()) ? list.text() : QString());
}

/// Two boxes that share a caption and halve the room beside it.
Item pair(QWidget& left, QWidget& right) {
    // Ignored makes the layout disregard the width that a box asks for, so that the stretch alone
    // divides the room.
    for (QWidget* box : {&left, &right})
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return row({stretched(left), stretched(right)});
}

/// The printed invoices give a quantity and a weight the room of an amount: eleven digits, decimals included.
void checkPrintable(const TextBox& box) {
    constexpr int mostDigits = 11;
    const QString printed = groupedNumber(box.number());
    // Separators and the decimal point are not counted: "123,456,789.12" has eleven digits and
    // passes, and one digit more throws.
    if (std::ranges::count_if(printed, [](QChar letter) { return letter.isDigit(); }) > mostDigits)
        throw Failure(QString("%1 is too large for the invoice, it can hold at most %2 digits")
                          .arg(box.caption())
                          .arg(mostDigits),
                      box.objectName());
}

} // namespace

LockedList::LockedList(const QString& name) : ComboBox(name, 100) {
    // Ignoring keys and wheel does not cover the edit field's own ways in, such as a paste from
    // its menu. Code can still set the text.
    lineEdit()->setReadOnly(true);
}

InvoiceForm::InvoiceForm(Session& session) : ChildWindow(session, "frmInvoice", "SALES TAX INVOICE") {
    setUpBoxes();
    setUpLookUps();
    setUpDescriptions();
    LoadTermsOfSale();
    // Read again on activation, so that parties and descriptions stored in the meantime are
    // offered.
    onActivate([this] {
        cmbPartyName.setItems(invoicePartyNames(db()));
        reloadDescriptions();
    });
}

Item InvoiceForm::entryBoxes(Button& besideNumber) {
    const Item left = fields({
        {"TITLE:", cmbTitleName},
        {"DATE/INVOICE #:", row({mskDate, stretched(txtInvoiceNo), besideNumber})},
        {"SALE REG. DESC:", txtTermOfSale},
        {"S.TAX / F.TAX %:", pair(txtRateOfSaleTax, txtFurtherTax)},
        {"CED / DTRE #:", pair(txtCED, txtDTRE)},
        {"PARTY NAME:", row({cmbPartyName, txtPartyCode})},
        {"P.O.#:", cmbPartyPONo},
        {"CHALLAN #:", cmbChallanNo},
    });
    const Item right = fields({
        {"GATE EENTRY #:", txtGateEntryNo},
        {chkInvoiceDesc, cmbDescSrNo},
        {"INVOICE DESC:", cmbDesc},
        {"SORT DESC:", txtInvoiceDesc},
        {"DESC.CODE:", txtDescCode},
        {"WEIGHT/DEMAND:", pair(txtWeight, cmbDemandNo)},
        {"QUANTITY:", pair(txtQuantity, txtType)},
        {"RATE/AMOUNT:", pair(txtRate, txtPrice)},
    });
    // A message must tell apart the boxes that share a caption.
    const std::pair<QWidget&, const char*> names[] = {
        {mskDate, "DATE"},
        {txtInvoiceNo, "INVOICE #"},
        {txtRateOfSaleTax, "S.TAX %"},
        {txtFurtherTax, "F.TAX %"},
        {txtCED, "CED"},
        {txtDTRE, "DTRE #"},
        {txtWeight, "WEIGHT"},
        {cmbDemandNo, "DEMAND"},
        {txtType, "UNIT"},
        {txtRate, "RATE"},
        {txtPrice, "AMOUNT"},
    };
    for (const auto& [box, name] : names)
        box.setAccessibleName(name);

    // The right column gets a panel of its own to carry the gap between the two halves.
    QWidget& rightHalf = panel({}, right);
    rightHalf.setContentsMargins(12, 0, 0, 0);
    return row({stretched(left), stretched(rightHalf)});
}

void InvoiceForm::setUpBoxes() {
    txtInvoiceNo.holds("InvoiceNo");
    txtInvoiceNo.holds("VoucherNo");
    // Hidden but still needed: chosenDelivery and typedHeader take the party's code from this box.
    txtPartyCode.hide();
    // The amount comes from quantity and rate, see CalculateLineAmounts, and is not for typing.
    txtPrice.setLocked();
    txtType.setText("Pcs");
    for (TextBox* box : {&txtRateOfSaleTax, &txtFurtherTax, &txtCED, &txtWeight}) {
        box->setText("0");
        box->zeroWhenLeftEmpty();
    }
    clearAmounts();
    txtWeight.onLeave([this] { checkPrintable(txtWeight); });
    txtQuantity.onLeave([this] { CalculateLineAmounts(); });
    txtRate.onLeave([this] { CalculateLineAmounts(); });
}

void InvoiceForm::setUpLookUps() {
    txtTermOfSale.onLeave([this] {
        // std::exchange remembers the new term and returns the old one, so the code is looked up
        // when the term has changed. Leaving the box twice with "BOXES" looks it up once, and a
        // code typed over in between stays. After a reset, even the same term counts as changed.
        if (std::exchange(m_codedTermOfSale, txtTermOfSale.trimmed()) != txtTermOfSale.trimmed())
            txtDescCode.setText(lastDescCode(db(), txtTermOfSale.trimmed()));
    });

    showCodeOfName(session, cmbPartyName, txtPartyCode);
    // The orders are searched by the code box and not by the name, so the code must be filled in
    // by then. Asking on change and again on leaving does no harm, as offer leaves equal lists
    // alone.
    const auto offerOrders = [this] { offer(cmbPartyPONo, orderNumbers(db(), chosenDelivery())); };
    cmbPartyName.onChange(offerOrders);
    cmbPartyName.onLeave(offerOrders);
    dgSearch.serve(cmbPartyName, txtPartyCode);
    // The same test that saveInvoice applies, so the grid does not offer a party that saving would
    // refuse.
    dgSearch.offerOnly(isInvoiceParty);
    FocusOnShiftKey(cmbPartyName, txtInvoiceNo);

    cmbPartyPONo.onLeave([this] { offer(cmbChallanNo, challanNumbers(db(), chosenDelivery())); });
    cmbChallanNo.onLeave([this] { loadDescriptions(); });

    // One choice can set off several of these calls; m_ratedDelivery lets the repeated ones pass
    // without effect.
    cmbDesc.onChange([this] { lookUpRateAndQuantity(); });
    cmbDemandNo.onChange([this] { lookUpRateAndQuantity(); });
    cmbDemandNo.onLeave([this] { lookUpRateAndQuantity(); });
}

void InvoiceForm::setUpDescriptions() {
    chkInvoiceDesc.onChange([this] { reloadDescriptions(); });
    cmbDescSrNo.onKey(Qt::Key_Escape, [this] { dgLoadInvoiceDesc(); });
    cmbDescSrNo.setToolTip("Type some words of the description and press Esc to search the challan");

    cmbDescSrNo.onChange([this] { followNumberedLine(); });
    // The description box is locked, so a description of the clerk's own gets there by this route.
    // It is taken over just into an empty box: a numbered item has already brought its plain
    // description, which must not be replaced by the text with the number.
    const auto takeTypedText = [this] {
        if (cmbDesc.isEmpty())
            cmbDesc.setText(cmbDescSrNo.text());
    };
    cmbDescSrNo.onLeave(takeTypedText);
    cmbDesc.onEnter(takeTypedText);
    // A short description edited by hand stays until the description itself changes.
    const auto shorten = [this] {
        if (std::exchange(m_shortenedDescription, cmbDesc.text()) != cmbDesc.text())
            txtInvoiceDesc.setText(cmbDesc.text());
    };
    cmbDesc.onLeave(shorten);
    txtInvoiceDesc.onEnter(shorten); // Enter passes the locked description
}

InvoiceKey InvoiceForm::typedKey() const {
    return {cmbTitleName.text(), txtInvoiceNo.whole(), mskDate.date()};
}

InvoiceHeader InvoiceForm::typedHeader() const {
    return {.key = typedKey(),
            .party = {txtPartyCode.text(), cmbPartyName.text()},
            .cedRate = txtCED.number(),
            .dtre = txtDTRE.text(),
            .descCode = txtDescCode.text()};
}

// A challanLine of 0 stands for a line that was not picked by its number, and showLine reads it
// the same way.
InvoiceLine InvoiceForm::typedLine() const {
    return {.termsOfSale = txtTermOfSale.trimmed(),
            .description = cmbDesc.trimmed(),
            .shortDescription = txtInvoiceDesc.text(),
            .orderNo = cmbPartyPONo.text(),
            .challanNo = cmbChallanNo.text(),
            .gateEntryNo = txtGateEntryNo.text(),
            .demandNo = cmbDemandNo.text(),
            .quantity = txtQuantity.number(),
            .unit = txtType.text(),
            .weight = txtWeight.number(),
            .rate = txtRate.number(),
            .saleTaxRate = txtRateOfSaleTax.number(),
            .furtherTaxRate = txtFurtherTax.number(),
            .challanLine = chosenDelivery().lineSrNo.value_or(0)};
}

Delivery InvoiceForm::chosenDelivery() const {
    Delivery delivery{txtPartyCode.text(), cmbPartyPONo.text(), cmbChallanNo.tryWhole(), cmbDesc.text(),
                      cmbDemandNo.text()};
    if (const Row* line = m_challanLines.picked(cmbDescSrNo.text());
        line && (*line)["Description"].text() == delivery.description &&
        (*line)["DemandNo"].text() == delivery.demandNo)
        delivery.lineSrNo = (*line)["SrNo"].whole();
    return delivery;
}

void InvoiceForm::showKey(const InvoiceKey& key) {
    // The title may be younger than this window's list, and a list shows nothing but its items.
    if (!cmbTitleName.items().contains(key.title))
        cmbTitleName.setItems(cmbTitleName.items() << key.title, key.title);
    cmbTitleName.setText(key.title);
    txtInvoiceNo.setValue(key.number); // after the title, which proposes a number of its own
    mskDate.setDate(key.date);
}

void InvoiceForm::showLine(const Row& staged) {
    const InvoiceHeader header = headerOf(staged);
    showKey(header.key);
    // From here down to the demand the order matters: party, order and challan must be in place
    // before the lists that depend on them are read through chosenDelivery.
    cmbPartyName.setText(header.party.name);
    txtCED.setValue(header.cedRate);
    txtDTRE.setText(header.dtre);
    txtDescCode.setText(header.descCode);

    const InvoiceLine line = lineOf(staged);
    cmbPartyPONo.setText(line.orderNo);
    cmbChallanNo.setItems(challanNumbers(db(), chosenDelivery()), line.challanNo);
    loadDescriptions();
    // A line that was picked by its number stays that line when it is changed.
    const QString picked = line.challanLine ? m_challanLines.itemOf(line.challanLine) : QString();
    cmbDescSrNo.setText(picked.isEmpty() ? line.description : picked);
    cmbDesc.setText(line.description);
    cmbDemandNo.setText(line.demandNo);
    // The remembered values are set to what is shown, so that passing through the boxes later does
    // not replace the staged rate, quantity, short description or code.
    m_ratedDelivery = chosenDelivery();
    m_shortenedDescription = line.description;
    m_codedTermOfSale = line.termsOfSale;

    txtTermOfSale.setText(line.termsOfSale);
    txtRateOfSaleTax.setValue(line.saleTaxRate);
    txtFurtherTax.setValue(line.furtherTaxRate);
    txtGateEntryNo.setText(line.gateEntryNo);
    txtInvoiceDesc.setText(line.shortDescription);
    txtWeight.setValue(line.weight);
    txtType.setText(line.unit);
    // Quantity and rate are set this late because choosing the description and demand above may
    // have looked up others.
    txtQuantity.setValue(line.quantity);
    txtRate.setValue(line.rate);
    txtPrice.setValue(staged["Price"]);
}

void InvoiceForm::CalculateLineAmounts() {
    // An emptied box counts as zero, so that the amount is worked out from what is shown and does
    // not stand from before.
    for (TextBox* box : {&txtQuantity, &txtRate, &txtRateOfSaleTax, &txtFurtherTax}) {
        if (box->isEmpty())
            box->setText("0");
    }
    // Also for a quantity that the challan brought, and a weight of a line loaded to be changed.
    for (const TextBox* box : {&txtQuantity, &txtWeight})
        checkPrintable(*box);
    const double quantity = txtQuantity.number();
    txtPrice.setLedgerAmount(priceOf(quantity, txtRate.number()));
}

void InvoiceForm::clearAmounts() {
    // Without this, choosing the same delivery again would leave the zeros standing, as it would
    // pass for already looked up.
    m_ratedDelivery.reset();
    for (TextBox* box : {&txtQuantity, &txtRate, &txtPrice})
        box->setText("0");
}

void InvoiceForm::clearForNextInvoice() {
    clearAll(
        {&txtTermOfSale, &cmbDesc, &cmbPartyPONo, &txtGateEntryNo, &txtInvoiceDesc, &txtDTRE, &txtDescCode});
    for (TextBox* box : {&txtRateOfSaleTax, &txtFurtherTax, &txtWeight})
        box->setText("0");
    m_shortenedDescription.reset();
    m_codedTermOfSale.reset();
    reloadDescriptions();
    // Comes last, since reloading the lists can change boxes whose look-ups fill in a rate and a
    // quantity.
    clearAmounts();
}

void InvoiceForm::LoadTermsOfSale() {
    txtTermOfSale.setItems(invoicedTermsOfSale(db()));
}

// With the check box off and no challan chosen, neither step does anything, so a description typed
// freely survives a return to the window.
void InvoiceForm::reloadDescriptions() {
    if (chkInvoiceDesc.isChecked())
        clearAll({&cmbDescSrNo, &cmbDesc});
    else if (!cmbChallanNo.isEmpty())
        clearAll({&cmbDescSrNo, &cmbDesc, &cmbDemandNo});
    loadDescriptions();
}

void InvoiceForm::loadDescriptions() {
    chkInvoiceDesc.isChecked() ? LoadInvoiceDescriptions() : LoadChallanDescriptions();
}

void InvoiceForm::LoadChallanDescriptions() {
    if (cmbChallanNo.isEmpty())
        return;
    Rows lines = challanLines(db(), chosenDelivery());
    QStringList demands;
    for (const Row& line : lines)
        demands << line["DemandNo"].text();
    // The demands are collected before this, as the rows are moved away here. The numbered lines
    // in turn must be in place before the lists are offered: a change of cmbDescSrNo leads to
    // followNumberedLine, which reads them and looks into cmbDesc by position. That is also why
    // cmbDesc is filled first.
    m_challanLines = orders::NumberedLines(std::move(lines));
    offer(cmbDesc, m_challanLines.descriptions());
    offer(cmbDescSrNo, m_challanLines.items());
    offer(cmbDemandNo, demands);
}

void InvoiceForm::LoadInvoiceDescriptions() {
    // Leaves nothing for chosenDelivery to find, so an invoiced description does not pass for a
    // challan line. Both lists get the same items, which keeps their positions equal.
    m_challanLines = {};
    const QStringList descriptions = invoicedDescriptions(db());
    offer(cmbDesc, descriptions);
    offer(cmbDescSrNo, descriptions);
}

// The two description lists run side by side: the third item of cmbDescSrNo belongs to the third
// of cmbDesc. For an unlisted text indexOf gives -1, for which value returns an empty string.
void InvoiceForm::followNumberedLine() {
    // A text that is not listed empties the locked box, which then takes it as a description of its own.
    cmbDesc.setText(cmbDesc.items().value(cmbDescSrNo.items().indexOf(cmbDescSrNo.text())));
    // Equal lines of a challan differ in their quantities, and may in their demand numbers: a line picked by
    // its number proposes its own.
    if (const Row* line = m_challanLines.picked(cmbDescSrNo.text())) {
        cmbDemandNo.setText((*line)["DemandNo"].text());
        // Called outright, because a switch between two lines with the same description and demand
        // changes neither box, yet the quantity may differ.
        lookUpRateAndQuantity();
    }
}

void InvoiceForm::lookUpRateAndQuantity() {
    const Delivery delivery = chosenDelivery();
    // While invoiced descriptions are listed, the test stops before the exchange, so the delivery
    // is not marked as looked up and gets its turn once the box is unchecked.
    if (chkInvoiceDesc.isChecked() || std::exchange(m_ratedDelivery, delivery) == delivery)
        return;
    // Where no rate is found, the one in the box stays. The quantity is replaced only when a
    // challan is chosen; without one it is the clerk's to type.
    if (const std::optional<double> rate = orderedRate(db(), delivery))
        txtRate.setValue(*rate);
    if (!cmbChallanNo.isEmpty())
        txtQuantity.setValue(deliveredQuantity(db(), delivery));
}

// Searches within the chosen challan by the words typed, so without a challan Esc does nothing.
void InvoiceForm::dgLoadInvoiceDesc() {
    if (cmbChallanNo.isEmpty())
        return;
    Rows lines = challanLinesWithWords(db(), chosenDelivery(), cmbDescSrNo.typedText());
    dgSearch.setColumns({{"SrNo", "SR NO", 1000},
                         {"Description", "DESCRIPTION", 5800},
                         {"DemandNo", "DEMAND NO", 1200},
                         {"Quantity", "QUANTITY", 1000},
                         {"PONo", "PO NO", 1000},
                         {"DeliveryChallanNo", "DC NO", 1000}});
    dgSearch.popUp(cmbDescSrNo, std::move(lines), [this](const Row&) { cmbPartyName.focus(); });
}

} // namespace qorb::sales
