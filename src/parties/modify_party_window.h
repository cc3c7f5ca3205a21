#pragma once

#include "parties/party_form.h"

namespace qorb::parties {

/// Changes a party: its particulars, its opening balance, and its code and name wherever they stand.
class frmModPartyInfo : public PartyForm {
public:
    explicit frmModPartyInfo(Session& session);

private:
    void fillLists();
    void loadParty();
    void modify();
    void save(const Account& old, const Party& party, const std::optional<OpeningBalance>& opening);

    ComboBox cmbPartyName{"cmbPartyName"};
    CodeBox mskOldPartyCode{"mskOldPartyCode"};
    OpeningBoxes m_opening{"mskMDate", "txtMBalance", "cmbMDBCR"};
    ComboBox cmbCareOf{"cmbCareOf"};
    Button cmdPartyModify{"cmdPartyModify", Picture::Modify};
    Button cmdPartyCancel{"cmdPartyCancel", Picture::Cancel};

    // The party as loaded; empty while the party box names no party.
    QString OldPartyCode;
    QString OldPartyName;
    /// What the boxes showed of the party.
    std::optional<Party> m_loadedParty;
    QStringList m_loadedOpening;
    /// The party's row and its opening balance, as loaded, which a modification writes over.
    HeldDocument m_heldParty;
    HeldDocument m_heldOpening;
    /// Set while an administrator is asked to identify for a change of the opening balance.
    bool m_wentToIdentify = false;
};

} // namespace qorb::parties
