/*
 * Builds a voucher draft one line at a time. The entry fields become a VoucherLine, which is
 * written to m_draft under the right that the deriving window names; after a successful write the
 * list, totals and cash are drawn again from the draft. Picking a line goes the other way: it
 * fills the fields and sets m_draft.currentLine, the line that modifying and deleting act on. The
 * voucher's date and the previous cash are kept in the session. Saving or deleting the whole
 * voucher is left to the deriving window.
 */
#include "vouchers/voucher_editor.h"

#include "core/closing_date_book.h"
#include "platform/forms/function_key.h"
#include "platform/forms/messages.h"

namespace qorb::vouchers {
namespace {

std::vector<GridColumn> lineColumns() {
    return {
        {"SrNo", "SR #", 0},
        {"VoucherType", "TYPE", 600, Format::Text, Qt::AlignHCenter},
        {"VDate", "DATE", 1100, Format::Date},
        {"VoucherNo", "V.#", 600, Format::Text, Qt::AlignHCenter},
        {"PartyDesc", "DETAIL", 2613},
        {"PartyName", "A/C NAME", 2400},
        {"PartyDR", "DEBIT", 1500, Format::Money},
        {"PartyCR", "CREDIT", 1500, Format::Money},
    };
}

/// As the ledger shows a balance: the amount and its side.
/// With thousands separators, as the reports print a balance.
QString sidedText(Amount amount) {
    // The sign is dropped and told by the side instead: debit is positive, so -1500 shows as its
    // amount followed by CR.
    return amount.abs().toGroupedString(0) + ' ' + sideOf(amount);
}

QString cashText(Amount cash) {
    return sidedText(cash.rounded(2));
}

} // namespace

VoucherEditor::VoucherEditor(Session& session)
    : ChildWindow(session, "frmJournalVoucher", "VOUCHER"),
      dgVoucher("dgVoucher", lineColumns(), "VOUCHER TRANSACTION LIST") {
    arrange();
    setUpFields();
    setUpLineButtons();
    setUpFunctionKeys();
    dgVoucher.onPick([this](const Row& line) { pickLine(line); });
    dgVoucher.onLeave([this] { leaveList(); });
    onActivate([this] { refillLists(); });
}

void VoucherEditor::arrange() {
    for (DisplayBox* figure : {&txtPCashInHand, &txtCCashInHand, &txtBalance})
        figure->setWidthInCharacters(16);
    QWidget& frSave =
        panel("frSave", row({
                            strip({{"ACCOUNT BALANCE", txtBalance}}),
                            stretched(buttons({cmdModifyVoucher, cmdDeleteVoucher, cmdAddParty})),
                            strip({{"DEBIT", txtTotalDebit}, {"CREDIT", txtTotalCredit}}),
                        }));
    frOuterVoucher.setContent(column({
                                  borderedPanel("frDebitButton", {}, entryFields()),
                                  row({Label13, *new Label({}, "(F8, ENTER)"), spring()}),
                                  dgVoucher,
                                  frSave,
                              }),
                              880);
    dgVoucher.setMinimumHeight(250);
}

Item VoucherEditor::entryFields() {
    cmbVoucherType.setMinimumWidth(mskDate.width());
    txtVoucherNo.setWidthInCharacters(9);
    txtInvoiceNo.setWidthInCharacters(9);
    txtPartyCode.setWidthInCharacters(9);
    // Locked because the code follows from the party name; its change in turn brings up the
    // account's balance.
    txtPartyCode.setLocked();
    txtAmount.setWidthInCharacters(11);
    cmbDBCR.setFixedWidth(56);
    return column({
        m_cheque.arrangement(),
        row({
            strip({{"DATE", mskDate},
                   {"VOUCHER TYPE", cmbVoucherType},
                   {"VOUCHER #", txtVoucherNo},
                   {"INV/RECEIPT #", txtInvoiceNo}}),
            spring(),
            strip({{lblPCashInHand, txtPCashInHand}, {lblCCashInHand, txtCCashInHand}}),
        }),
        strip({{"PARTY NAME", stretched(cmbPartyName)},
               {"PARTY CODE", txtPartyCode},
               {"DESCRIPTION", stretched(txtDesc)},
               {"AMOUNT", txtAmount},
               {"DR/CR", cmbDBCR}}),
        buttons({cmdNew, cmdModify, cmdDelete}),
    });
}

void VoucherEditor::setUpFields() {
    mskDate.onLeave([this] { leaveDate(); });
    cmbVoucherType.onChange([this] {
        proposeNumber();
        forceSide();
    });
    showCodeOfName(session, cmbPartyName, txtPartyCode);
    txtPartyCode.onChange([this] { showAccountBalance(); });
    // The side can still be changed by hand after the type is chosen, so a cash voucher's side is
    // put back on leaving the box.
    cmbDBCR.onLeave([this] { forceSide(); });
}

void VoucherEditor::setUpLineButtons() {
    const Check amountFilled = filled(txtAmount, "Amount is missing, please enter amount");
    const Check sideChosen = filled(cmbDBCR, "Select DR/CR, nothing accept others");
    const Check chequeChosen = passes([this] { return m_cheque.check(); });
    const Check partyKnown = knownParty(cmbPartyName);

    cmdNew.checks({validDate(mskDate), numberFilled(), partyKnown, amountFilled, sideChosen, chequeChosen});
    cmdNew.onClick([this] { addLine(); });
    cmdModify.checks({numberFilled(), partyKnown, amountFilled, sideChosen, chequeChosen});
    cmdModify.onClick([this] { modifyLine(); });
    // No side is asked for, since deleteLine does not read it.
    cmdDelete.checks({numberFilled(), partyKnown, amountFilled, chequeChosen});
    cmdDelete.onClick([this] { deleteLine(); });
}

void VoucherEditor::setUpFunctionKeys() {
    // std::ref is needed because std::bind_front would otherwise copy the window and the frame,
    // which widgets do not allow.
    const auto onKey = std::bind_front(onFunctionKey, std::ref(*this), std::ref(frOuterVoucher));
    onKey(Qt::Key_F5, [this] { cmdNew.click(); });
    // Takes two presses from the list: the first picks the highlighted line and moves the focus to
    // the party name, so the second finds the focus outside the list and modifies.
    onKey(Qt::Key_F6, [this] {
        if (!pickHighlightedLine())
            cmdModify.click();
    });
    // Unlike F6, one press both picks and deletes. The pick has to come first, as it sets the
    // current line and the party whose cheque is looked up. Outside the list it picks nothing and
    // the line picked earlier is meant.
    onKey(Qt::Key_F7, [this] {
        pickHighlightedLine();
        cmdDelete.click();
    });
    offerLines(*this, frOuterVoucher, dgVoucher);
    onKey(Qt::Key_F9, [this] { cmdModifyVoucher.click(); });
    cmdAddParty.serve(*this, frOuterVoucher, &cmbPartyName);
}

// The entry fields

void VoucherEditor::refillLists() {
    cmbPartyName.setItems(postableNamesExceptCash(db()), cmbPartyName.text());
    LookupPartyCode(session, cmbPartyName, txtPartyCode); // the typed party may just have been added
    m_cheque.refill();
}

void VoucherEditor::proposeNumber() {
    const QString type = cmbVoucherType.text();
    NextVoucherNumber(session, mskDate, txtVoucherNo, type);
    // Remembered so that postVoucher can tell a proposed number from a typed one: a proposed 12
    // that has been taken gives way to the next number, a typed 12 is refused.
    m_proposals[type] = txtVoucherNo.whole();
}

// Also records the date in the session, although it is const; printing a single voucher sets the
// same field.
VoucherKey VoucherEditor::header() const {
    session.gVoucherDate = mskDate.date();
    return {cmbVoucherType.text(), txtVoucherNo.whole(), session.gVoucherDate};
}

Check VoucherEditor::numberFilled() {
    return filled(txtVoucherNo, "Voucher # is missing, please enter voucher #");
}

// An accepted date gets a fresh number in New mode only; in other modes the number on screen
// stands.
void VoucherEditor::leaveDate() {
    if (!validDate(mskDate)())
        return;
    const Outcome<> open = checkAfterClosing(db(), mskDate.date());
    // Where there is no closing date no other day would pass either, so the user is not held back.
    if (open.refused() && open.refusal().field.isEmpty())
        showCritical(this, open.refusal().message);
    else if (!refused(open) && session.gJournalMode == Mode::New)
        proposeNumber();
}

// Cash vouchers depend on this: cashAfter counts one side alone, and a line on the cash account
// with nothing on the entered side is taken for the automatic one when the voucher is loaded.
void VoucherEditor::forceSide() {
    if (const std::optional<QString> side = fixedSideOf(cmbVoucherType.text()))
        cmbDBCR.setText(*side);
}

void VoucherEditor::showAccountBalance() {
    const std::optional<Amount> balance =
        txtPartyCode.isEmpty() ? std::nullopt : accountBalance(db(), txtPartyCode.text());
    // An empty code or an account without a balance leaves the box blank, not at zero.
    txtBalance.setText(balance ? sidedText(*balance) : QString());
}

// Exactly one side gets the amount: 250 with DR gives debit 250 and credit 0, and any choice but
// DR counts as credit. An unknown party yields an empty account, so the buttons check the party
// beforehand.
VoucherLine VoucherEditor::typedLine() const {
    const Account account = accountNamed(db(), cmbPartyName.text()).value_or(Account());
    const Amount amount = txtAmount.amount();
    const bool isDebit = cmbDBCR.text() == "DR";
    return {.account = account,
            .debit = isDebit ? amount : 0,
            .credit = isDebit ? 0 : amount,
            .description = txtDesc.trimmed(),
            .invoiceNo = txtInvoiceNo.text(),
            .cheque = m_cheque.chequeOf(account.code)};
}

// The lines

void VoucherEditor::beginDraft(const Rows& ledgerRows, const std::function<void()>& then) {
    // Proposals go too, since they belong to the draft being dropped.
    clearAll({&txtTotalDebit, &txtTotalCredit, &txtCCashInHand});
    dgVoucher.setRows({});
    m_proposals.clear();
    // The empty guard names no menu item, as starting a draft posts nothing. What follows the
    // write holds copies of `shows` and `then`, so it does not rely on the caller's rows.
    write(
        {}, [&] { m_draft.reset(ledgerRows); },
        [this, shows = !ledgerRows.empty(), then] {
            // Without rows the totals stay blank, as cleared above, where showLines would fill
            // them in.
            if (shows)
                showLines();
            if (then)
                then();
        });
}

// Asked again for each write, because the right can depend on the type on screen at that moment.
Guard VoucherEditor::lineGuard() const {
    return {.menuItem = writingItem()};
}

// The side is forced before typedLine reads it, and the new total is checked before the draft is
// touched.
void VoucherEditor::addLine() {
    forceSide();
    const VoucherLine line = typedLine();
    checkCashLine(m_draft.totalsWith(line));
    write(
        lineGuard(), [&] { return m_draft.addLine(header(), line); },
        [this] { finishLine("Party has Debited/Credited successfully"); });
}

void VoucherEditor::modifyLine() {
    forceSide();
    const VoucherLine line = typedLine();
    // The current line is passed along as the one that this line replaces in the totals.
    checkCashLine(m_draft.totalsWith(line, m_draft.currentLine));
    write(
        lineGuard(), [&] { return m_draft.modifyLine(header(), line); },
        [this] { finishLine("Party has modified successfully"); });
}

/// The total that a cash voucher puts on the cash account as one line.
void VoucherEditor::checkCashLine(const Totals& totals) const {
    // Payments of 300 and 200 become one cash line of 500, so amounts that fit one by one can
    // still add up to too much. Other types get no such line and need no check.
    const QString type = cmbVoucherType.text();
    if (type == cashPaid)
        txtTotalDebit.checkLedgerAmount(totals.debit, &txtAmount);
    else if (type == cashReceived)
        txtTotalCredit.checkLedgerAmount(totals.credit, &txtAmount);
}

void VoucherEditor::deleteLine() {
    const std::optional<ChequeKey> cheque = m_cheque.chequeOf(txtPartyCode.text());
    write(
        lineGuard(), [&] { return m_draft.deleteLine(cheque); },
        [this] { finishLine("Party has deleted successfully"); });
}

// Clears just the amount, so party, description and side remain for the next line.
void VoucherEditor::finishLine(const QString& message) {
    showLines();
    inform(message);
    txtAmount.clear();
    cmbPartyName.focus();
}

void VoucherEditor::pickLine(const Row& line) {
    m_draft.currentLine = line["SrNo"].whole();
    // The type goes in before the number: a change of type proposes a number, which the line's own
    // must then replace.
    cmbVoucherType.setValue(line["VoucherType"]);
    txtVoucherNo.setValue(line["VoucherNo"]);
    txtInvoiceNo.setValue(line["InvoiceNo"]);
    mskDate.setDate(line["VDate"].date());
    cmbPartyName.setValue(line["PartyName"]);
    txtDesc.setValue(line["PartyDesc"]);
    // Turns the two columns back into amount and side: debit 0 and credit 250 give -250, shown as
    // 250 and CR.
    if (const Amount balance = line["PartyDR"].amount() - line["PartyCR"].amount(); balance != 0) {
        txtAmount.setValue(balance.abs());
        cmbDBCR.setText(sideOf(balance));
    }
    cmbPartyName.focus();
}

std::optional<Row> VoucherEditor::highlightedLine() const {
    const QModelIndex index = dgVoucher.currentIndex();
    // The grid's row number is used as an index into its rows, so both must keep the same order.
    return index.isValid() ? std::optional(dgVoucher.rows().at(index.row())) : std::nullopt;
}

/// Only while the user is in the list.
bool VoucherEditor::pickHighlightedLine() {
    const std::optional<Row> line = highlightedLine();
    if (!dgVoucher.hasFocus() || !line)
        return false;
    pickLine(*line);
    return true;
}

/// The arrow keys move the highlight without picking, and no button may then act on the line left behind.
void VoucherEditor::leaveList() {
    if (const std::optional<Row> line = highlightedLine();
        line && (*line)["SrNo"].whole() != m_draft.currentLine)
        m_draft.currentLine.reset();
}

void VoucherEditor::showLines() {
    const Rows& lines = m_draft.lines();
    dgVoucher.setRows(lines);
    for (int index = 0; index < std::ssize(lines); ++index) {
        // Setting the rows anew calls for selecting the current line again; with no current line
        // nothing matches. Scrolling aims at column 1 because column 0, SrNo, has no width.
        if (lines[index]["SrNo"].whole() == m_draft.currentLine) {
            dgVoucher.selectRow(index);
            dgVoucher.scrollTo(dgVoucher.model()->index(index, 1));
        }
    }
    showTotals();
}

// The totals and the cash in hand

void VoucherEditor::showTotals() {
    const Totals totals = m_draft.totals();
    // In the grid's form, which they sum.
    txtTotalDebit.setText(formatted(totals.debit, Format::Money));
    txtTotalCredit.setText(formatted(totals.credit, Format::Money));

    // The session holds the amount and its side apart, and they are joined to a signed figure
    // here. From 1000 DR, a cash payment of 300 leaves 700 DR; for types other than cash the box
    // is blank.
    const Amount previous = balanceOnSide(session.gCashInHand, session.gCashInHandSide);
    const std::optional<Amount> current = cashAfter(previous, cmbVoucherType.text(), totals);
    txtCCashInHand.setText(current ? cashText(*current) : QString());
}

// Leaves the current cash as it is: showTotals works that out from the session, so it has to run
// after this for the new figure to count.
void VoucherEditor::showPreviousCash(Amount cash) {
    session.gCashInHand = cash.abs();
    session.gCashInHandSide = sideOf(cash);
    txtPCashInHand.setText(cashText(cash));
}

void VoucherEditor::setCashVisible(bool visible) {
    // The list's type is spelled out because labels and display boxes give pointers of different
    // types, from which none could be deduced.
    for (QWidget* part :
         std::initializer_list<QWidget*>{&lblPCashInHand, &txtPCashInHand, &lblCCashInHand, &txtCCashInHand})
        part->setVisible(visible);
}

} // namespace qorb::vouchers
