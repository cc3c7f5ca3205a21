/*
 * Runs the job card window, from the number box to the database and back. Leaving the number loads
 * the stored card with the copy held for later checks, and typedCard() gathers the boxes again for
 * Save and Modify. m_shownCardNo is the number whose card the boxes show: while it matches,
 * passing the number box loads nothing, and resetting it forces a fresh load. LoadedJobCardNo is
 * kept apart from it for printing, because after a save the number box already proposes the next
 * card.
 */
#include "orders/job_card_window.h"

#include "core/report_run.h"
#include "orders/job_card_layouts.h"
#include "orders/order_book.h"
#include "orders/refusals.h"

namespace qorb::orders {

frmJobCard::frmJobCard(Session& session)
    : DocumentForm(session, {.window = "frmJobCard",
                             .caption = "JOB CARD",
                             .title = "JOB CARD DETAIL",
                             .modifyTitle = "MODIFY JOB CARD",
                             .deleteTitle = "DELETE JOB CARD",
                             .outerFrame = "frOuterDeliveryChallan",
                             .numberBox = "txtJobCardNo",
                             .menuItems = "JobCard"}) {
    // Comes first because it creates the process boxes, which FillJobCardLists() and the other
    // loops over m_processBoxes rely on.
    arrange();
    // Passing these boxes again, as after a refusal, must keep what has been typed below them since.
    txtJobCardNo.onLeave([this] {
        // After a reset m_shownCardNo holds no number, so it differs from whatever number is typed
        // and the card is loaded.
        if (txtJobCardNo.tryWhole() != m_shownCardNo)
            LoadJobCard();
    });
    cmbPartyName.onLeave([this] { lookUpParty(); });
    cmbPartyPONo.onLeave([this] { lookUpOrderDate(); });
    setUpButtons();

    NextJobCardNo();
    mskDate.setDate(QDate::currentDate());
    FillPartyCombo(session, cmbPartyName);
    FillJobCardLists();
}

void frmJobCard::arrange() {
    const Item job = fields({
        {"JOB CARD #:", txtJobCardNo},
        {"DATE:", mskDate},
        {"ISSUE DATE:", mskIssueDate},
        {"PARTY NAME:", cmbPartyName},
        {"PARTY CODE:", txtPartyCode},
        {"P.O.#:", cmbPartyPONo},
        {"P.O DATE:", mskPODate},
        {"JOB DETAIL:", addProcessBox("cmbJobDetail")},
        {"PAPER/BOARD:", addProcessBox("cmbPaper")},
        {"PAPER SIZE:", addProcessBox("cmbPaperSize")},
        {"QUANTITY:", txtQuantity},
    });
    const Item steps = fields({
        {"CUTTING SIZE:", addProcessBox("cmbCuttingSize", 50)},
        {"PRINTING:", addProcessBox("cmbPrinting", 50)},
        {"MACHINE:", addProcessBox("cmbMachine")},
        {"DESIGN:", addProcessBox("cmbDesign")},
        {"POSITIVE:", addProcessBox("cmbPositive")},
        {"PLATE:", addProcessBox("cmbPlate", 50)},
        {"DIE:", addProcessBox("cmbDie", 50)},
        {"BLEACH:", addProcessBox("cmbBleach")},
        {"LAMINATION:", addProcessBox("cmbLamination")},
        {"OTHER PROCESS:", addProcessBox("cmbOther")},
        {"STATUS:", addProcessBox("cmbStatus")},
    });
    m_frame.setContent(
        column({panel("frDebitButton", row({stretched(job, 20), spring(), stretched(steps, 20)})),
                panel("frSave", buttons({cmdSave, cmdModify, cmdDelete, cmdAddParty, cmdPrint, cmdNew}))}),
        860);
}

ComboBox& frmJobCard::addProcessBox(const QString& name, int maxLength) {
    // Dropping the first three letters turns "cmbPaperSize" into "PaperSize", the key under which
    // the text is stored and the name of its column. The name must therefore be "cmb" followed by
    // an entry of jobCardProcesses. A second call with the same name returns the box that is
    // already there.
    return m_processBoxes.try_emplace(name.mid(3), name, maxLength, UpperNoQuoteKey).first->second;
}

void frmJobCard::setUpButtons() {
    const QString numberMissing = "Job Card # is missing, please enter job card #";
    const auto cardChecks = [&](const QString& partyUnknown, const QString& noQuantity) {
        // Tests the text and not a number, as a quantity such as "5000 + 200 SPARE" must pass.
        return std::vector{headingFilled(numberMissing, partyUnknown),
                           require([this] { return !txtQuantity.text().isEmpty(); }, noQuantity, txtQuantity),
                           validDate(mskIssueDate), validDate(mskPODate)};
    };
    cmdSave.checks(cardChecks(partyNameNotFound, quantityMissing));
    cmdSave.onClick([this] { save(); });
    cmdModify.checks(cardChecks(partyCodeNotFound, quantityMissingOnModify));
    cmdModify.onClick([this] {
        const JobCard card = typedCard();
        finish(write(
            guardOf(Task::Modify, m_held), [&] { return modifyJobCard(db(), card, session.stamp(), m_held); },
            [this] { done("Job Card detail has updated successfully"); }));
    });
    cmdDelete.checks({filled(txtJobCardNo, numberMissing)});
    cmdDelete.onClick([this] {
        const DocumentNumber number = txtJobCardNo.read();
        finish(write(
            guardOf(Task::Delete, m_held), [&] { return removeJobCard(db(), number, m_held); },
            [this] {
                done("Job Card detail has deleted successfully");
                m_shownCardNo.reset(); // leaving the number empties the fields
            }));
    });
    cmdPrint.checks({filled(txtJobCardNo, "Job Card # is missing, please enter job card #.")});
    cmdPrint.onClick([this] { print(); });
    cmdNew.onClick([this] {
        NextJobCardNo();
        // Loading the proposed number lets go of the card held before, and makes the new number
        // the one shown and the one to be printed.
        LoadJobCard();
    });
}

void frmJobCard::openTo(Task task) {
    showTask(task);
    open();
}

// Reading the date through takeDate() also stores it as the session's gVoucherDate.
JobCard frmJobCard::typedCard() {
    JobCard card{.number = txtJobCardNo.read(),
                 .date = takeDate(),
                 .issueDate = mskIssueDate.date(),
                 .party = {txtPartyCode.text(), cmbPartyName.text()},
                 .partyPONo = cmbPartyPONo.text(),
                 .orderDate = mskPODate.date(),
                 .quantity = txtQuantity.text()};
    for (const auto& [process, box] : m_processBoxes)
        card.processes[process] = box.text();
    return card;
}

// Leaves the number and the dates alone, so an empty card clears the texts while the dates stay.
// LoadJobCard() sets the dates of a stored card itself.
void frmJobCard::showJob(const JobCard& card) {
    cmbPartyName.setText(card.party.name);
    txtPartyCode.setText(card.party.code);
    cmbPartyPONo.setText(card.partyPONo);
    txtQuantity.setText(card.quantity);
    for (auto& [process, box] : m_processBoxes)
        box.setText(card.processes.value(process));
}

void frmJobCard::lookUpParty() {
    // The party code has to be found first, because the order numbers are looked up by it.
    LookupPartyCode(session, cmbPartyName, txtPartyCode);
    cmbPartyPONo.setItems(customerOrderNumbers(db(), txtPartyCode.text()), cmbPartyPONo.text());
}

void frmJobCard::lookUpOrderDate() {
    const std::pair order{txtPartyCode.text(), cmbPartyPONo.text()};
    // std::exchange remembers this order and compares it with the one before in a single step.
    // Leaving the box twice with the same party and order looks the date up once, so a date typed
    // over it afterwards stays. An empty order number returns before anything is remembered.
    if (cmbPartyPONo.isEmpty() || std::exchange(m_orderDateShownFor, order) == order)
        return;
    if (const std::optional<QDate> date = orderDate(db(), {txtPartyCode.text(), cmbPartyPONo.text()}))
        mskPODate.setDate(*date);
}

void frmJobCard::save() {
    const JobCard card = typedCard();
    write(
        guardOf(Task::Enter, m_held),
        [&] {
            Outcome<qint64> saved = addJobCard(db(), card, session.stamp(), m_held);
            // After a refusal, as when the number is taken, the typed job is still in the boxes.
            // The flag lets the clerk move to an unused number without LoadJobCard() clearing
            // them.
            m_awaitsFreeNumber = saved.refused();
            return saved;
        },
        [this, proposed = card.number.value](qint64 saved) {
            LoadedJobCardNo = saved;
            // Saved and proposed numbers can differ: 42 may have been taken meanwhile and the card
            // stored as 43.
            informOfRenumbering(proposed, saved);
            inform("Job Card detail has saved successfully");
            beginNext();
        });
}

void frmJobCard::beginNext() {
    // The card just saved stays to be printed, but not in the boxes, where a second Save would store it
    // again. A new card keeps the dates of the last.
    NextJobCardNo();
    showJob({});
    m_held = {};
    // Counting the proposed number as shown keeps the next visit to its box from loading it, which
    // would set LoadedJobCardNo to a number without a card and lose the one to be printed.
    m_shownCardNo = txtJobCardNo.whole();
    // Forgets the last order, so that the same order on the next card has its date looked up
    // again.
    m_orderDateShownFor = {};
    cmdPrint.focus();
}

void frmJobCard::finish(bool written) {
    if (!written)
        m_shownCardNo.reset(); // the next visit to the number box loads the card again
}

void frmJobCard::done(const QString& success) {
    inform(success);
    txtJobCardNo.focus();
}

// Goes by the card last looked up or saved, not by the number box, which after a save already
// shows the next number.
void frmJobCard::print() {
    runReport(session, {.layout = crJobCard(),
                        .source = "JobCard",
                        .formula = report::formula("{JobCard.JobCardNo} = ?", {LoadedJobCardNo})});
}

void frmJobCard::NextJobCardNo() {
    txtJobCardNo.propose(nextJobCardNumber(db()));
}

void frmJobCard::FillJobCardLists() {
    // The key of each box is also the column whose earlier texts fill its list.
    for (auto& [process, box] : m_processBoxes)
        box.setItems(usedProcessTexts(db(), process));
}

void frmJobCard::LoadJobCard() {
    if (txtJobCardNo.isEmpty())
        return;
    const qint64 number = txtJobCardNo.whole();
    std::optional<LoadedJobCard> loaded = loadJobCard(db(), number);
    // Replaced even when no card is found, so that the copy of the card shown before is not used
    // for another number.
    m_held = loaded ? std::move(loaded->held) : HeldDocument();
    const JobCard* card = loaded ? &loaded->card : nullptr;
    if (card) {
        showJob(*card);
        // Only a card that was found marks the number as stored. Otherwise the box keeps its
        // number as it was, proposed or typed.
        txtJobCardNo.showStored(number);
        mskDate.setDate(card->date);
        mskIssueDate.setDate(card->issueDate);
        mskPODate.setDate(card->orderDate);
    } else if (!m_awaitsFreeNumber) {
        showJob({}); // a new card keeps the dates of the last
    }
    // The flag covers a single load; the next unused number empties the boxes again.
    m_awaitsFreeNumber = false;
    LoadedJobCardNo = number;
    m_shownCardNo = number;
    // Counts the order of the loaded card as already looked up, so passing the order number
    // unchanged keeps the stored order date.
    m_orderDateShownFor = {txtPartyCode.text(), cmbPartyPONo.text()};
}

} // namespace qorb::orders
