/*
 * Enters new accounts one after another: save() reads the boxes, createParty() adds the account
 * inside write(), and startNext() prepares the form for the next. AddPartyButton opens the window
 * from elsewhere and may name a box there; m_partyBox remembers it until an account is saved, and
 * the user is then taken back to it.
 */
#include "parties/party_window.h"

#include "core/closing_date_book.h"
#include "core/rights_table.h"
#include "platform/forms/function_key.h"

namespace qorb::parties {
namespace {

// Lets hyphen, blank and comma through besides what DigitsOnlyKey accepts, so that one box can
// take several numbers, such as "12-34, 56".
QChar FaxKey(QChar key, const QString& text) {
    return key == '-' || key == ' ' || key == ',' ? key : DigitsOnlyKey(key, text);
}

// Judges the first character alone. Space, Tab and Enter do not count, so they keep their usual
// work on the save button.
bool isVisibleCharacter(const QString& text) {
    return !text.isEmpty() && text.front().isPrint() && !text.front().isSpace();
}

} // namespace

frmPartyInfo::frmPartyInfo(Session& session)
    : PartyForm(session, "frmPartyInfo", "PARTY INFO", AnyKey, FaxKey) {
    arrange({.title = "PARTY INFO",
             .firstFields = {{"LAST CODE:", txtLastCode}},
             .opening = m_opening,
             .sideCaption = "DR/CR:",
             .careOf = cmbCareOf,
             .buttons = buttons({cmdPartySave, cmdPartyCancel})});
    txtLastCode.setLocked();
    txtLastCode.setFixedWidth(mskPartyCode.width());
    m_opening.balance.zeroWhenLeftEmpty();
    // Without a closing date the box is given a null date.
    m_opening.date.setDate(closingDate(db()).value_or(QDate()));

    onActivate([this] {
        // The bare name `session` would mean the constructor's parameter, which this lambda does
        // not capture.
        FillCareOfCombo(this->session, cmbCareOf);
        offerOpeningBalance();
    });
    // Each digit looks the group up anew; while the database is out of reach, the typing goes on.
    mskPartyCode.onChange([this] { showLastCode(); });
    cmdPartySave.checks({validDate(m_opening.date)});
    cmdPartySave.onClick({complete(mskPartyCode, "Party Code is missing, Enter proper party code"),
                          nameFilled(),
                          filled(m_opening.balance, "Balance is missing, please enter balance amount")},
                         [this] { save(); });
    cmdPartySave.onKey([this](const QKeyEvent& event) {
        const bool typed = isVisibleCharacter(event.text());
        if (typed)
            moveOn();
        return typed;
    });
    cmdPartyCancel.onClick([this] { unload(); });
}

void frmPartyInfo::showLastCode() {
    // For 12-34-005 the search is for codes beginning 12-34-, so the last three digits do not
    // alter the result. A group without accounts gives no code, and the box keeps what it showed.
    if (const std::optional<QString> code = lastCodeOfGroup(db(), mskPartyCode.text()))
        txtLastCode.setText(*code);
}

/// Only who may open balances gives the new account one; for the others its opening row holds 0.
void frmPartyInfo::offerOpeningBalance() {
    const bool mayOpen = mayUse(session, "mnuPOpeningBalance");
    m_opening.balance.setEnabled(mayOpen);
    m_opening.side.setEnabled(mayOpen);
    if (!mayOpen) {
        // The save still checks the disabled box with filled(), so it must hold an amount, and 0
        // is the one that createParty() accepts without the right.
        m_opening.balance.setText("0");
        m_opening.side.setText("DR");
    }
}

void frmPartyInfo::save() {
    const Party party = typedParty(cmbCareOf);
    const OpeningBalance opening = m_opening.read(session);
    write(
        {.menuItem = "mnuPPartyInfo"},
        [&] {
            // The rights as the write has read them again.
            return createParty(db(), party, opening, session.stamp(), mayUse(session, "mnuPOpeningBalance"));
        },
        [this] { startNext(); });
}

void frmPartyInfo::startNext() {
    inform("Party Info. has added successfully");
    // Emptying the code box can run showLastCode() with no group typed, which would look through
    // the whole chart, so the code shown is kept and put back below.
    const QString lastCode = txtLastCode.text();
    clearAll({&mskPartyCode, &m_opening.balance});
    // The balance has just been cleared, so whoever may not open balances needs the 0 again before
    // the next save.
    offerOpeningBalance();
    showParticulars({.saleTaxNo = blankSaleTaxNo, .ntn = blankNtn});
    txtLastCode.setText(lastCode);
    mskPartyCode.focus();
    returnToPartyBox();
}

void frmPartyInfo::openFor(Control& partyBox) {
    m_partyBox = &partyBox.widget();
    open();
}

void frmPartyInfo::returnToPartyBox() {
    // Taking the box out makes the return happen once; later accounts are entered without leaving
    // this window. A null pointer passes through both casts as null.
    auto* box = dynamic_cast<Control*>(std::exchange(m_partyBox, nullptr).data());
    auto* window = box ? dynamic_cast<ChildForm*>(box->form()) : nullptr;
    if (!window) // the window that wanted the party has been closed meanwhile
        return;
    window->open();
    box->focus();
}

AddPartyButton::AddPartyButton(Session& session, const QString& name) : Button(name, Picture::AddParty) {
    // A click must get through even while a box of the window would hold the user back.
    setFocusPolicy(Qt::TabFocus);
    setEnabled(mayUse(session, "mnuPPartyInfo"));
    onClick([this, &session] {
        frmPartyInfo& window = session.window<frmPartyInfo>();
        // Looked at when clicked, so serve() can name the box after the button is built.
        m_partyBox ? window.openFor(*m_partyBox) : window.open();
    });
}

void AddPartyButton::serve(Form& form, QWidget& frame, Control* partyBox) {
    // Only the pointer is kept, so the box must live as long as the button can be clicked. Null
    // means there is no box to return to.
    m_partyBox = partyBox;
    giveFunctionKey(form, frame, Qt::Key_F3, *this);
}

} // namespace qorb::parties
