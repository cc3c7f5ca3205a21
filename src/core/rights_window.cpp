/*
 * Shows the rights of one user as ticked boxes and saves the unticked ones as denied. The
 * constructor builds the boxes from rightsTabs() but ties them to nobody, so GetRules() has to run
 * before save(). It sets the user, the ticks and m_held, the state against which save() writes.
 */
#include "core/rights_window.h"

#include "core/user_book.h"

#include <QTabBar>
#include <QTabWidget>

namespace qorb {
namespace {

/// Tabbed pages whose bar takes its turn in the form's focus, so that the arrow keys turn the pages.
class Tabs : public QTabWidget {
public:
    explicit Tabs(const QString& name) {
        setObjectName(name);
        // QTabWidget wants its own bar replaced before the first page is added.
        setTabBar(m_bar);
    }

    Control& bar() { return *m_bar; }

private:
    struct Bar : ControlOf<QTabBar> {
        Bar() : ControlOf("tabMenuBar") { setDrawBase(false); }
    };

    Bar* m_bar = new Bar;
};

} // namespace

frmUserRights::frmUserRights(Session& session) : ChildWindow(session, "frmUserRights", "USER RIGHTS") {
    setMinimizedCaption("USER RIGHTS");

    auto& tabMenu = *new Tabs("tabMenu");
    for (const RightsTab& tab : rightsTabs()) {
        std::vector<Item> groups;
        for (const std::vector<Right>& group : tab.groups)
            groups.push_back(stretched(groupOfBoxes(group)));
        QWidget& page = panel({}, row(groups));
        page.layout()->setContentsMargins(8, 8, 8, 8);
        tabMenu.addTab(&page, tab.caption);
    }
    addFrame("UPDATE USER RIGHTS", {"frOuterClosingDate", "frClosingDate", "lblClosingDate"})
        .setContent(column({lblRightsUser, tabMenu, buttons({cmdUpdateUser, cmdCancel})}), 680);
    setTabOrder({&tabMenu.bar()});

    cmdUpdateUser.onClick([this] { save(); });
    cmdCancel.onClick([this] { unload(); });
}

QWidget& frmUserRights::groupOfBoxes(const std::vector<Right>& rights) {
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    for (const Right& right : rights) {
        // The box is named after the stored right, and GetRules() and save() rely on that name to
        // match the two.
        auto* box = new CheckBox(right.name, right.caption, true);
        QFont font = box->font();
        font.setPixelSize(11);
        font.setBold(right.indent == 0);
        box->setFont(font);
        m_boxes.emplace(right.place, box);

        auto* line = new QHBoxLayout;
        line->addSpacing(20 * right.indent);
        line->addWidget(box);
        lines->addLayout(line);
    }
    lines->addStretch();
    return borderedPanel({}, {}, lines);
}

void frmUserRights::GetRules(const QString& userName) {
    // Read before the denied rights: if they change between the two reads, m_held is older than
    // the ticks, never newer.
    m_held = heldUser(db(), userName);
    const QStringList denied = deniedRights(db(), userName);
    session.gRightsUserName = m_userName = userName;
    lblRightsUser.setText("USER NAME: " + userName);
    for (auto& [place, box] : m_boxes)
        box->setChecked(!denied.contains(box->objectName()));
}

void frmUserRights::save() {
    QStringList denied;
    // The boxes come in the order of their places, not of the screen. A denied right that has no
    // box does not get into this list.
    for (const auto& [place, box] : m_boxes) {
        if (!box->isChecked())
            denied << box->objectName();
    }
    write(
        {.menuItem = "mnuUUpdateUser", .held = {&m_held}},
        [&] {
            // The window stays on the user, to save again what the next ticks give.
            return writeOver(db(), m_held, [&](HeldDocument& saved) {
                Outcome<> outcome = saveDeniedRights(db(), m_userName, denied);
                // Read again after the save, so that the next save from this window starts from
                // its own result and not from the state before it.
                saved = heldUser(db(), m_userName);
                return outcome;
            });
        },
        [this] { inform("User rights updated"); });
}

} // namespace qorb
