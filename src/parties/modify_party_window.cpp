#include "parties/modify_party_window.h"

#include "core/closing_date_book.h"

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

    onActivate([this] { fillLists(); });
    keepInStep(session, cmbPartyName, mskOldPartyCode, UnknownCode::ClearsNameWhenLeft);
    cmbPartyName.onChange([this] { loadParty(); });
    cmbPartyName.onLeave([this] { loadParty(); });

    cmdPartyModify.checks({validDate(m_opening.date)});
    cmdPartyModify.onClick(
        {require([this] { return m_oldParty.has_value(); }, "Please first add party info. then modified",
                 cmbPartyName),
         nameFilled(),
         filled(m_opening.balance, "Opening balance can not be empty, it must be 0 or greater than 0"),
         complete(mskPartyCode, "Party code is missing, Enter proper party code")},
        [this] { modify(); });
    cmdPartyCancel.onClick([this] { hide(); });
}

void frmModPartyInfo::fillLists() {
    FillCareOfCombo(session, cmbCareOf);
    cmbPartyName.setItemsShowingFirst(allAccountNames(db()));
    loadParty(); // also when the first party was showing already
}

void frmModPartyInfo::loadParty() {
    m_oldParty.reset();
    const std::optional<Party> party = partyNamed(db(), cmbPartyName.text());
    if (!party) {
        showParticulars({.email = txtPartyEmail.text(), .saleTaxNo = blankSaleTaxNo, .ntn = blankNtn});
        clearAll({&mskPartyCode, &m_opening.date, &m_opening.balance});
        return;
    }
    mskPartyCode.setText(party->code);
    showParticulars(*party);
    cmbCareOf.setText(party->careOf);
    const OpeningBalance none{closingDate(db()).value_or(QDate()), 0};
    m_opening.show(openingBalanceOf(db(), party->code).value_or(none));
    m_oldParty = Account{party->code, party->name};
}

void frmModPartyInfo::modify() {
    if (refused(modifyParty(db(), *m_oldParty, typedParty(cmbCareOf), m_opening.read(), session.stamp())))
        return;
    inform("The modification process of opening balance has completed");
    cmbPartyName.setItems(allAccountNames(db()));
    cmbPartyName.focus();
}

} // namespace qorb::parties
