#pragma once

#include "parties/party_form.h"

#include <QPointer>

namespace qorb::parties {

/// The one place where a party or an account comes into being.
class frmPartyInfo : public PartyForm {
public:
    explicit frmPartyInfo(Session& session);

    /// Opens the window for the party that `partyBox` of another window wants. Once it has been saved, the
    /// user is back in that box, where its list now holds the party.
    void openFor(Control& partyBox);

private:
    void showLastCode();
    void offerOpeningBalance();
    void save();
    /// Once the party is saved.
    void startNext();
    void returnToPartyBox();

    TextBox txtLastCode{"txtLastCode", 35};
    OpeningBoxes m_opening{"mskDate", "txtBalance", "cmbDBCR"};
    DropDownList cmbCareOf{"cmbCareOf"};
    Button cmdPartySave{"cmdPartySave", Picture::Save};
    Button cmdPartyCancel{"cmdPartyCancel", Picture::Cancel};
    QPointer<QWidget> m_partyBox;
};

/// Opens the party entry window from another entry window, for a user who may use CREATE ACCOUNT.
class AddPartyButton : public Button {
public:
    explicit AddPartyButton(Session& session, const QString& name = "cmdAddParty");

    /// F3 clicks the button from any control of `frame`, for Tab cannot pass a line button whose checks fail.
    /// A party saved in the window that opens brings the user back to `partyBox`.
    void serve(Form& form, QWidget& frame, Control* partyBox = nullptr);

private:
    Control* m_partyBox = nullptr;
};

} // namespace qorb::parties
