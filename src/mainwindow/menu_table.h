#pragma once

#include <span>

namespace qorb {

/// An entry belongs to the nearest entry above it with a lower level. The names are data: a user's rights
/// store them.
struct MenuEntry {
    int level;
    const char* name;
    /// "&" marks the access letter; "-" is a separator.
    const char* caption;
    const char* shortcut = "";
    bool visible = true;
};

std::span<const MenuEntry> menuEntries();

/// A label of the strip at the left of the main window, and the menu item that it stands for.
struct ShortcutLabel {
    const char* name;
    const char* caption;
    const char* menuItem;
    const char* picture;
};

std::span<const ShortcutLabel> shortcutLabels();

} // namespace qorb
