#include "mainwindow/program.h"

#include "core/log_on_window.h"
#include "core/start_up_window.h"
#include "platform/forms/messages.h"

namespace qorb {

Program::Program(Settings settings, std::function<void(int)> onEnd)
    : m_session(std::move(settings)), m_onEnd(std::move(onEnd)) {
    const auto connected = [this] { showLogOn(); };
    leadWith(std::make_unique<frmSplashScreen>(m_session, connected, ending()));
    // What the settings could not use is left out; nobody is kept from working by it.
    for (const QString& warning : m_session.settings.warnings)
        showCritical(m_window.get(), warning);
}

void Program::showLogOn() {
    const auto loggedOn = [this] { showMainWindow(); };
    leadWith(std::make_unique<frmLogOn>(m_session, loggedOn, ending()));
}

void Program::showMainWindow() {
    // Until the rights are in force the log-on stays, so a failure on the way lets nobody in.
    auto mainWindow = std::make_unique<frmMDIKorvelsZANT>(m_session, ending());
    if (!mainWindow->load())
        return m_onEnd(EXIT_FAILURE);
    mainWindow->ApplyUserRights();
    mainWindow->setWindowState(Qt::WindowMaximized);
    leadWith(std::move(mainWindow));
}

void Program::leadWith(std::unique_ptr<QWidget> next) {
    if (m_window) {
        m_window->hide();
        m_window.release()->deleteLater(); // it is still in the click that led here
    }
    m_window = std::move(next);
    m_window->show();
    m_window->activateWindow();
}

Reaction Program::ending() const {
    return [this] { m_onEnd(EXIT_SUCCESS); };
}

} // namespace qorb
