/*
 * Builds the main window with its menus, prepares the session and guards the way out. The
 * constructor makes the menus first, because the shortcut strip is given the menu bar. load() then
 * stores the report parameters and start values, and answers false, after a message, when work
 * cannot begin. ApplyUserRights() relies on the actions and the session's menu list that
 * buildMenus() left, and on the user's name in the session.
 */
#include "mainwindow/main_window.h"

#include "core/closing_date_book.h"
#include "core/database_book.h"
#include "core/gate.h"
#include "core/rights_table.h"
#include "core/user_book.h"
#include "mainwindow/commands.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/shortcut_strip.h"
#include "platform/forms/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMenuBar>
#include <QScreen>

namespace qorb {

frmMDIKorvelsZANT::frmMDIKorvelsZANT(Session& session, Reaction onQuit)
    : m_session(session), m_onQuit(std::move(onQuit)) {
    setObjectName("frmMDIKorvelsZANT");
    setWindowTitle(session.gMainTitle);
    buildMenus();

    PicLeft = new ShortcutStrip(*menuBar());
    session.workspace = new Workspace;
    auto* middle = new QWidget;
    auto* layout = new QHBoxLayout(middle);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(PicLeft);
    layout->addWidget(session.workspace, 1);
    setCentralWidget(middle);
    resize(1024, 720);
}

bool frmMDIKorvelsZANT::load() {
    db::Connection& db = m_session.db();
    const Outcome<> written = Gate::write(m_session, {}, [&] {
        writeReportParameters(
            db, {{"QTClientName", m_session.gClientName}, {"QTClientAddress", m_session.gClientAddress}});
    });
    if (written.refused()) {
        showCritical(QApplication::activeWindow(), written.refusal().message);
        return false;
    }
    // A screen 1920 wide gives 1920 * 15 / 130.0 = 221.5, rounded to 222.
    m_session.gReportZoom = static_cast<int>(roundHalfEven(screen()->size().width() * 15 / 130.0));
    m_session.gToday = QDate::currentDate();

    if (isNewerThanProgram(db)) {
        showInformation(QApplication::activeWindow(),
                        "Your software needs some updates, Please update your software.");
        return false;
    }
    // Holds the first open day: books closed on 30 June give 1 July. Without a closing date the
    // session's value stays as it was.
    if (const std::optional<QDate> closed = closingDate(db))
        m_session.gClosingDate = closed->addDays(1);
    return true;
}

void frmMDIKorvelsZANT::buildMenus() {
    const Commands commands = allCommands();
    const std::span<const MenuEntry> entries = menuEntries();
    std::vector<QWidget*> parents{menuBar()};
    m_session.menu.clear();

    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        m_session.menu.push_back({entry->level, entry->name});
        // Cuts the stack back to the entry's ancestors: level 1 leaves only the menu bar. Levels
        // must start at 1 and go down one step at a time, or back() has no valid parent.
        parents.resize(entry->level);
        QWidget* parent = parents.back();
        QAction* action = nullptr;
        // An entry is a submenu only when the next one lies deeper, so the last is always a plain
        // item.
        if (entry + 1 != entries.end() && entry[1].level > entry->level) {
            auto* menu = new QMenu(entry->caption, parent);
            parents.push_back(menu);
            action = menu->menuAction();
        } else {
            const bool isSeparator = entry->caption == std::string_view("-");
            action = new QAction(isSeparator ? "" : entry->caption, parent);
            action->setSeparator(isSeparator);
            action->setShortcut(QKeySequence(entry->shortcut));
        }
        action->setObjectName(entry->name);
        action->setVisible(entry->visible);
        parent->addAction(action);

        // The handler keeps its own copy of the command, since the map ends with this method.
        if (const auto command = commands.find(entry->name); command != commands.end())
            connect(action, &QAction::triggered, this,
                    [this, run = command->second] { guarded(this, [&] { run(m_session); }); });
    }
}

void frmMDIKorvelsZANT::ApplyUserRights() {
    m_session.deniedMenuItems = deniedMenuItems(m_session.db(), m_session.gUserName, m_session.menu);
    // Finds each action by the object name that buildMenus() gave it.
    for (const MenuEntry& entry : menuEntries())
        findChild<QAction*>(entry.name)->setEnabled(mayUse(m_session, entry.name));
    PicLeft->setEnabled(m_session.gUserType != commonUserType);
}

void frmMDIKorvelsZANT::closeEvent(QCloseEvent* event) {
    event->setAccepted(confirm(this, "Do you really want to Quit ..."));
    // main() keeps the program running after its last window closes, so ending it is left to
    // m_onQuit.
    if (event->isAccepted() && m_onQuit)
        m_onQuit();
}

} // namespace qorb
