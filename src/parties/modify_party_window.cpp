#include "parties/modify_party_window.h"

#include "core/closing_date_book.h"
#include "core/identification_window.h"
#include "core/rights_table.h"
#include "parties/opening_balance_book.h"

#include <QPointer>

namespace qorb::parties {

frmModPartyInfo::frmModPartyInfo(Session& session)
    : PartyForm(session, "frmModPartyInfo", "MODIFY PARTY INFORMATION", UpperNoQuoteKey, UpperNoQuoteKey) {
    setMinimizedCaption("MODIFY PARTY INFO");
    arrange({.title = "MODIFY PARTY",
             .firstFields = {{"OLD PARTY NAME:", cmbPartyName}, {"OLD PARTY CODE:", mskOldPartyCode}},
             .opening = m_opening,
             .sideCaption = "DB/CR:",
             .careOf = cmbCareOf,
             .buttons = buttons({cmdPartyModify, cmdPartyCancel})});
    cmbPartyName.holds("OldPartyName");

    // Coming back, it loads the party afresh, as another window may have changed it.
    showAfreshOnReturn();
    onActivate([this] { fillLists(); });
    keepInStep(session, cmbPartyName, mskOldPartyCode, UnknownCode::ClearsNameWhenLeft);
    cmbPartyName.onChange([this] { loadParty(); });
    cmbPartyName.onLeave([this] { loadParty(); });

    // A date that the user may not change is not his to correct.
    cmdPartyModify.checks({when([this] { return m_opening.date.isEnabled(); }, validDate(m_opening.date))});
    cmdPartyModify.onClick(
        {require([this] { return !OldPartyCode.isEmpty(); }, "Please first add party info. then modified",
                 cmbPartyName),
         nameFilled(),
         filled(m_opening.balance, "Opening balance can not be empty, it must be 0 or greater than 0"),
         complete(mskPartyCode, "Party code is missing, Enter proper party code")},
        [this] { modify(); });
    cmdPartyCancel.onClick([this] { hide(); });
}

void frmModPartyInfo::fillLists() {
    // The new care-of name is meant for the party on screen, so that one stays as it was typed.
    if (std::exchange(m_wentToCareOf, false))
        return cmbCareOf.setItems(careOfNames(db()), cmbCareOf.text());
    if (std::exchange(m_wentToIdentify, false))
        return;
    FillCareOfCombo(session, cmbCareOf);
    cmbPartyName.setItemsShowingFirst(allAccountNames(db()));
    loadParty(); // also when the first party was showing already
}

void frmModPartyInfo::loadParty() {
    OldPartyCode.clear();
    OldPartyName.clear();
    m_loadedParty.reset();
    m_heldParty = m_heldOpening = HeldDocument();
    const std::optional<Party> party = partyNamed(db(), cmbPartyName.text());
    m_opening.setEnabled(mayUse(session, "mnuPModifyBalance"));
    if (!party) {
        showParticulars({.email = txtPartyEmail.text(), .saleTaxNo = blankSaleTaxNo, .ntn = blankNtn});
        clearAll({&mskPartyCode, &m_opening.date, &m_opening.balance});
        return;
    }
    m_heldParty = heldParty(db(), {party->code, party->name});
    m_heldOpening = heldOpeningBalance(db(), {party->code, party->name}, "OldPartyName");
    mskPartyCode.setText(party->code);
    showParticulars(*party);
    cmbCareOf.setText(party->careOf);
    const OpeningBalance none{closingDate(db()).value_or(QDate()), 0};
    const std::optional<OpeningBalance> opening = openingBalanceOf(db(), party->code);
    m_opening.show(opening.value_or(none));
    // A first opening balance is for who may open balances, as OPENING BALANCE gives them; a row of 0 is
    // none.
    if ((!opening || opening->balance == 0) && !mayUse(session, "mnuPOpeningBalance"))
        m_opening.setEnabled(false);
    m_loadedOpening = m_opening.texts();
    m_loadedParty = typedParty(cmbCareOf);
    OldPartyCode = party->code;
    OldPartyName = party->name;
}

void frmModPartyInfo::modify() {
    const Account old{OldPartyCode, OldPartyName};
    const Party party = typedParty(cmbCareOf);
    if (m_opening.texts() == m_loadedOpening)
        return save(old, party, std::nullopt);
    const OpeningBalance opening = m_opening.read(session);
    // The opening row changes only as MODIFY BALANCE changes it: after an administrator has identified.
    m_wentToIdentify = true;
    // Saved as an action of this window, which first finds out whether an earlier save whose answer was lost
    // went in; what fails is told here, and the prompt has done its part.
    session.window<frmIdentification>().ask(
        GuardedOperation::ModifyBalance, [window = QPointer(this), old, party, opening] {
            if (window)
                window->attempt([&] { window->save(old, party, opening); });
        });
}

void frmModPartyInfo::save(const Account& old, const Party& party,
                           const std::optional<OpeningBalance>& opening) {
    std::vector<const HeldDocument*> held{&m_heldParty};
    if (opening)
        held.push_back(&m_heldOpening);
    const auto modified = [&] {
        // The rights as the write has read them again.
        return modifyParty(db(), old, party, opening, session.stamp(), mayUse(session, "mnuPOpeningBalance"));
    };
    const bool particularsChanged = party != m_loadedParty;
    const QString message = !opening ? "Party Info. has modified successfully"
                            : particularsChanged
                                ? "Party Info. and its opening balance have modified successfully"
                                : "The modification process of opening balance has completed";
    write(
        {.menuItem = "mnuPModifyPartyInfo", .held = held},
        [&] {
            // The opening boxes change what MODIFY BALANCE changes, and take its right as well.
            return opening ? Gate::write(session, {.menuItem = "mnuPModifyBalance"}, modified) : modified();
        },
        [this, message] {
            inform(message);
            cmbPartyName.setItems(allAccountNames(db()));
            cmbPartyName.focus();
        });
}

} // namespace qorb::parties
