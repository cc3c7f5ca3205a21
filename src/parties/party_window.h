#pragma once

#include "parties/party_form.h"

namespace qorb::parties {

/// The one place where a party or an account comes into being.
class frmPartyInfo : public PartyForm {
public:
    explicit frmPartyInfo(Session& session);

private:
    void showLastCode();
    void save();

    TextBox txtLastCode{"txtLastCode", 35};
    OpeningBoxes m_opening{"mskDate", "txtBalance", "cmbDBCR"};
    DropDownList cmbCareOf{"cmbCareOf"};
    Button cmdPartySave{"cmdPartySave", Picture::Save};
    Button cmdPartyCancel{"cmdPartyCancel", Picture::Cancel};
};

/// Opens the party entry window from another entry window.
class AddPartyButton : public Button {
public:
    explicit AddPartyButton(Session& session, const QString& name = "cmdAddParty");
};

} // namespace qorb::parties
