#pragma once

#include "mainwindow/main_window.h"

namespace qorb {

/// One run of the main program: from the start-up window through the log-on to the main window.
class Program {
public:
    /// Shows the start-up window. `onEnd` is called with the exit status when the run is over.
    Program(Settings settings, std::function<void(int status)> onEnd);
    Q_DISABLE_COPY_MOVE(Program)

    Session& session() { return m_session; }
    /// The window that leads the run at present.
    QWidget& window() const { return *m_window; }

private:
    void showLogOn();
    void showMainWindow();
    void leadWith(std::unique_ptr<QWidget> next);
    Reaction ending() const;

    Session m_session;
    std::function<void(int)> m_onEnd;
    std::unique_ptr<QWidget> m_window;
};

} // namespace qorb
