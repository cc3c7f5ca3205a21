#pragma once

#include "core/session.h"

#include <QMainWindow>

namespace qorb {

/// The window that holds the menu, the strip of shortcut labels and every child window.
class frmMDIKorvelsZANT : public QMainWindow {
public:
    explicit frmMDIKorvelsZANT(Session& session);

    /// Prepares the session for work. False, after a message, when this program is too old for the database.
    [[nodiscard]] bool load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildStrip();

    Session& m_session;
};

} // namespace qorb
