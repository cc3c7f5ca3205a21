#include "mainwindow/main_window.h"

#include "core/closing_date_book.h"
#include "core/database_book.h"
#include "mainwindow/commands.h"
#include "mainwindow/menu_table.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"

#include <QMenuBar>
#include <QScreen>

namespace qorb {
namespace {

Commands allCommands() {
    Commands all;
    for (Commands some : {partyCommands(), utilityCommands(), voucherCommands(), orderCommands(),
                          salesCommands(), stockCommands(), reportCommands(), payrollCommands()})
        all.merge(some);
    return all;
}

} // namespace

frmMDIKorvelsZANT::frmMDIKorvelsZANT(Session& session) : m_session(session) {
    setObjectName("frmMDIKorvelsZANT");
    setWindowTitle(session.gMainTitle);
    buildMenus();

    session.workspace = new Workspace;
    auto* middle = new QWidget;
    auto* layout = new QHBoxLayout(middle);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(buildStrip());
    layout->addWidget(session.workspace, 1);
    setCentralWidget(middle);
    resize(1024, 720);
}

bool frmMDIKorvelsZANT::load() {
    db::Connection& db = m_session.db();
    writeReportParameters(
        db, {{"QTClientName", m_session.gClientName}, {"QTClientAddress", m_session.gClientAddress}});
    m_session.gReportZoom = static_cast<int>(roundHalfEven(screen()->size().width() * 15 / 130.0));
    m_session.gToday = QDate::currentDate();

    if (isNewerThanProgram(db)) {
        showInformation(this, "Your software needs some updates, Please update your software.");
        return false;
    }
    if (const std::optional<QDate> closed = closingDate(db))
        m_session.gClosingDate = closed->addDays(1);
    return true;
}

void frmMDIKorvelsZANT::buildMenus() {
    const Commands commands = allCommands();
    const std::span<const MenuEntry> entries = menuEntries();
    std::vector<QWidget*> parents{menuBar()};

    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        parents.resize(entry->level);
        QWidget* parent = parents.back();
        QAction* action = nullptr;
        if (entry + 1 != entries.end() && entry[1].level > entry->level) {
            auto* menu = new QMenu(entry->caption, parent);
            parents.push_back(menu);
            action = menu->menuAction();
        } else {
            action = new QAction(entry->caption, parent);
            action->setSeparator(action->text() == "-");
            action->setShortcut(QKeySequence(entry->shortcut));
        }
        action->setObjectName(entry->name);
        action->setVisible(entry->visible);
        parent->addAction(action);

        if (const auto command = commands.find(entry->name); command != commands.end())
            connect(action, &QAction::triggered, this,
                    [this, run = command->second] { guarded(this, [&] { run(m_session); }); });
    }
}

QWidget* frmMDIKorvelsZANT::buildStrip() {
    auto* strip = new QWidget;
    strip->setObjectName("PicLeft");
    strip->setFixedWidth(twips(1695));
    paintBackground(*strip, colours::deep);
    return strip;
}

void frmMDIKorvelsZANT::closeEvent(QCloseEvent* event) {
    event->setAccepted(confirm(this, "Do you really want to Quit ..."));
    if (event->isAccepted())
        QCoreApplication::exit();
}

} // namespace qorb
