/*
 * Lays out the particulars of a party around the boxes that a derived window passes in, and
 * carries them to and from a Party. The derived window calls arrange() when its own boxes exist;
 * typedParty() then gathers the input for a save and showParticulars() fills the boxes. A change
 * of the name lists similar accounts beside the fields, and the care-of button or the Insert key
 * opens the care-of window.
 */
#include "parties/party_form.h"

#include "parties/care_of_window.h"

namespace qorb::parties {

PartyForm::PartyForm(Session& session, const QString& name, const QString& caption, KeyFilter phoneKeys,
                     KeyFilter faxKeys)
    : ChildWindow(session, name, caption), txtPartyPhone("txtPartyPhone", 100, phoneKeys),
      txtPartyFax("txtPartyFax", 100, faxKeys) {
    mskSaleTax.holds("PartySaleTaxNo");
    mskNTN.holds("PartyNTN");
    txtDueDays.zeroWhenLeftEmpty();
    txtDueDays.setWidthInCharacters(10);
    // The text is looked for anywhere in a name, so similar accounts show up before checkParty()
    // refuses an exact duplicate.
    txtPartyName.onChange([this] { dgPartyInfo.setRows(partiesContaining(db(), txtPartyName.text())); });
}

// Kept out of the constructor because the opening boxes and the care-of box are members of the
// derived window, which are not constructed until this base is complete.
void PartyForm::arrange(const Parts& parts) {
    std::vector<Field> all = parts.firstFields;
    all.insert(all.end(), {
                              {"PARTY CODE:", mskPartyCode},
                              {"PARTY NAME:", txtPartyName},
                              {"ADDRESS:", txtPartyAddress},
                              {"PHONE #:", txtPartyPhone},
                              {"FAX #:", txtPartyFax},
                              {"EMAIL:", txtPartyEmail},
                              {"DESCRIPTION:", txtPartyDesc},
                              {"SALE TAX #:", mskSaleTax},
                              {"NTN #:", mskNTN},
                              {"DATE:", parts.opening.date},
                              {"BALANCE:", parts.opening.balance},
                              {parts.sideCaption, parts.opening.side},
                              {"CARE OF:", row({parts.careOf, cmdAddCareOf})},
                              {"DUE DAYS:", txtDueDays},
                          });
    addFrame(parts.title, {"frOuterParty", "frParty", "lblParty"})
        .setContent(row({column({fields(all), panel("frButton", parts.buttons)}), dgPartyInfo}));

    // Captures `this` alone: both handlers run after arrange() has returned, when a temporary
    // `parts` is gone.
    const auto addCareOf = [this] {
        m_wentToCareOf = true;
        session.window<frmCareOf>().open();
    };
    cmdAddCareOf.makeSmall();
    cmdAddCareOf.onClick(addCareOf);
    parts.careOf.onKey(Qt::Key_Insert, addCareOf);
    FocusOnShiftKey(parts.careOf, parts.opening.side);
}

// Outer blanks are cut from the name, address, phone, fax and email, so a name typed with a
// trailing blank is still found as a duplicate. The other texts go as they stand.
Party PartyForm::typedParty(const ComboBox& careOf) const {
    return {.code = mskPartyCode.text(),
            .name = txtPartyName.trimmed(),
            .address = txtPartyAddress.trimmed(),
            .phone = txtPartyPhone.trimmed(),
            .fax = txtPartyFax.trimmed(),
            .email = txtPartyEmail.trimmed(),
            .description = txtPartyDesc.text(),
            .saleTaxNo = mskSaleTax.text(),
            .ntn = mskNTN.text(),
            .careOf = careOf.text(),
            .dueDays = txtDueDays.whole()};
}

// Members that the caller leaves out empty their boxes and set the due days to 0, which
// startNext() uses to clear the form.
void PartyForm::showParticulars(const Party& party) {
    txtPartyName.setText(party.name);
    txtPartyAddress.setText(party.address);
    txtPartyPhone.setText(party.phone);
    txtPartyFax.setText(party.fax);
    txtPartyEmail.setText(party.email);
    txtPartyDesc.setText(party.description);
    mskSaleTax.setText(party.saleTaxNo);
    mskNTN.setText(party.ntn);
    txtDueDays.setValue(party.dueDays);
}

Check PartyForm::nameFilled() {
    return filled(txtPartyName, "Party name is missing, Blank name is not acceptable");
}

} // namespace qorb::parties
