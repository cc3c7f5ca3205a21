#pragma once

#include "core/session.h"

#include <QMainWindow>

namespace qorb {

/// The window that holds the menu, the strip of shortcut labels and every child window.
class frmMDIKorvelsZANT : public QMainWindow {
public:
    explicit frmMDIKorvelsZANT(Session& session, Reaction onQuit = {});

    /// Prepares the session for work. False, after a message, when this program is too old for the database.
    [[nodiscard]] bool load();

    /// Disables the menu items that the logged-on user has been denied, with their shortcut keys and labels.
    /// A common user loses all the labels.
    void ApplyUserRights();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();

    Session& m_session;
    Reaction m_onQuit;
    QWidget* PicLeft = nullptr;
};

} // namespace qorb
