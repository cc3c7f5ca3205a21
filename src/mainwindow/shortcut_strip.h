#pragma once

#include <QWidget>

class QMenuBar;

namespace qorb {

/// The shortcut labels at the left of the main window. Each chooses its menu item, and is disabled with it.
class ShortcutStrip : public QWidget {
public:
    explicit ShortcutStrip(const QMenuBar& menus);
};

} // namespace qorb
