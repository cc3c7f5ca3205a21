/*
 * Identifies the user, records name and type in the session, and only then runs onLoggedOn, so
 * that it finds them set. A failed try leaves the session untouched and the window open.
 */
#include "core/log_on_window.h"

#include "core/about_window.h"

namespace qorb {

frmLogOn::frmLogOn(Session& session, Reaction onLoggedOn, Reaction onExit)
    : SplashForm("frmLogOn", productName, "Log on to the books of " + session.gDatabaseName + '.'),
      m_session(session), m_onLoggedOn(std::move(onLoggedOn)), m_onExit(std::move(onExit)) {
    setWindowModality(Qt::ApplicationModal);
    setContent(column({
        strip(m_credentials.captioned()),
        row({cmdLogOn, spring(), cmdExit}),
    }));

    cmdLogOn.onClick([this] { LogOn(); });
    cmdExit.onClick([this] { close(); });
}

// The Exit button calls close(), so it ends here just as closing the window does.
void frmLogOn::closeEvent(QCloseEvent*) {
    m_onExit();
}

void frmLogOn::LogOn() {
    const std::optional<User> user = m_credentials.accept(
        identify(m_session.db(), m_credentials.txtUserName.trimmed(), m_credentials.txtPassword.text()));
    if (!user)
        return;
    m_session.gUserName = user->name;
    m_session.gUserType = user->type;
    m_onLoggedOn();
}

} // namespace qorb
