#pragma once

#include <QStringList>

#include <vector>

namespace qorb {

struct Session;

/// One check box of the rights window.
struct Right {
    /// How far it stands under the boxes of the menus above its item.
    int indent;
    /// Its place in a stored list.
    int place;
    /// As it is stored.
    const char* name;
    const char* caption;
    /// The menu item that it protects, where that goes by another name.
    const char* menuItem = nullptr;
};

struct RightsTab {
    const char* caption;
    /// Side by side, each in a frame.
    std::vector<std::vector<Right>> groups;
};

const std::vector<RightsTab>& rightsTabs();

/// The names of the menu items that these rights protect.
QStringList menuItemsOf(const QStringList& rights);

/// An item of the main window's menu. It belongs to the nearest item above it with a lower level.
struct MenuPlace {
    int level;
    QString name;
};

/// The menu items that these denied rights take away, with everything that lies under a denied menu.
QStringList menuItemsDeniedBy(const QStringList& rights, const std::vector<MenuPlace>& menu);

/// Whether a user from whom these menu items are taken may use the menu item, and so do what it does by
/// any other way.
bool mayUse(const QStringList& deniedMenuItems, const QString& menuItem);
/// The same, for the logged-on user.
bool mayUse(const Session& session, const QString& menuItem);

} // namespace qorb
