#pragma once

#include "parties/opening_boxes.h"
#include "parties/party_window.h"

namespace qorb::parties {

/// Gives an account its opening balance, or changes it.
class frmOpeningBalance : public ChildWindow {
public:
    explicit frmOpeningBalance(Session& session);

    void openForNewBalance();
    /// Only for an administrator who has just identified.
    void openForModification();

private:
    void setUpNewFrame();
    void setUpModifyFrame();
    void loadOpeningRow();
    void saveNew();
    void saveModified();

    Frame& frOuterOpeningBalance =
        addFrame("OPENING BALANCE", {"frOuterOpeningBalance", "frOpeningBalance", "lblOpeningBalance"});
    ComboBox cmbPartyName{"cmbPartyName"};
    CodeBox mskPartyCode{"mskPartyCode"};
    OpeningBoxes m_new{"mskDate", "txtBalance", "cmbDBCR"};
    Button cmdOpeningBalance{"cmdOpeningBalance", Picture::Save};
    AddPartyButton cmdAddParty{session};

    Frame& frOuterModifyBalance =
        addFrame("MODIFY BALANCE", {"frOuterModifyBalance", "frMBalance", "lblModifyBalance"});
    ComboBox cmbMPartyName{"cmbMPartyName"};
    CodeBox mskMPartyCode{"mskMPartyCode"};
    OpeningBoxes m_modified{"mskMDate", "txtMBalance", "cmbMDBCR"};
    Button cmdModifyBalance{"cmdModifyBalance", Picture::Modify};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
    /// The opening balance of the account in the modification frame, as loaded.
    HeldDocument m_held;
};

} // namespace qorb::parties
