#pragma once

#include "core/child_window.h"
#include "parties/opening_boxes.h"
#include "parties/party_book.h"

namespace qorb::parties {

/// The particulars of a party, as the entry window and the modification window both show them.
class PartyForm : public ChildWindow {
protected:
    PartyForm(Session& session, const QString& name, const QString& caption, KeyFilter phoneKeys,
              KeyFilter faxKeys);

    /// What the two windows have of their own.
    struct Parts {
        QString title;
        std::vector<Field> firstFields;
        OpeningBoxes& opening;
        QString sideCaption;
        ComboBox& careOf;
        Item buttons;
    };
    void arrange(const Parts& parts);

    Party typedParty(const ComboBox& careOf) const;
    /// Everything but the code and the care-of name.
    void showParticulars(const Party& party);
    Check nameFilled();

    /// Set when the user goes from here to the care-of window.
    bool m_wentToCareOf = false;

    CodeBox mskPartyCode{"mskPartyCode"};
    TextBox txtPartyName{"txtPartyName", 200, UpperNoQuoteKey};
    TextBox txtPartyAddress{"txtPartyAddress", 100, UpperNoQuoteKey};
    TextBox txtPartyPhone;
    TextBox txtPartyFax;
    TextBox txtPartyEmail{"txtPartyEmail", 100};
    TextBox txtPartyDesc{"txtPartyDesc", 100, UpperNoQuoteKey};
    TextBox mskSaleTax{"mskSaleTax", 64};
    TextBox mskNTN{"mskNTN", 64};
    TextBox txtDueDays{"txtDueDays", 11, DigitsOnlyKey};
    Button cmdAddCareOf{"cmdAddCareOf", Picture::Add, "ADD CARE OF (Insert)"};
    /// With room for a whole name of fifty letters: names that look alike often differ only at their end.
    Grid dgPartyInfo{"dgPartyInfo", {{"PartyCode", "PARTY CODE", 1150}, {"PartyName", "PARTY NAME", 5900}}};
};

} // namespace qorb::parties
