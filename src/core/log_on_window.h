#pragma once

#include "core/credential_boxes.h"
#include "core/session.h"
#include "platform/forms/buttons.h"
#include "platform/forms/splash_form.h"

namespace qorb {

/// Asks who is at the workstation, as often as it takes.
class frmLogOn : public SplashForm {
public:
    /// What `onLoggedOn` throws is shown here, and the user may try again.
    frmLogOn(Session& session, Reaction onLoggedOn, Reaction onExit);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LogOn();

    Session& m_session;
    Reaction m_onLoggedOn;
    Reaction m_onExit;

    CredentialBoxes m_credentials;
    Button cmdLogOn{"cmdLogOn", Picture::LogOn};
    Button cmdExit{"cmdExit", Picture::Exit};
};

} // namespace qorb
