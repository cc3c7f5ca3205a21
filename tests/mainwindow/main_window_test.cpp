/*
 * Checks how denied rights in the database reach the main window's menu items, shortcut labels and
 * keys, and how that window treats focus and a modal window. Rights take effect when
 * ApplyUserRights() runs, so a test changes the stored list or the user type first, calls it, and
 * then collects what is disabled.
 */
#include "core/rights_table.h"
#include "core/user_book.h"
#include "mainwindow/menu_table.h"
#include "support/workstation.h"

#include <QAction>
#include <QMenuBar>
#include <QTimer>

#include <ranges>
#include <set>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MainWindow : public BooksTest {
protected:
    frmMDIKorvelsZANT& mainWindow() {
        // The cast is to a reference, so a workspace window of another type throws std::bad_cast
        // and cannot pass as null.
        return dynamic_cast<frmMDIKorvelsZANT&>(*clerk.session.workspace->window());
    }

    void deny(const QString& storedList) {
        // The list goes in as one element, commas, blanks and case untouched, so that the tests
        // decide exactly what is stored.
        EXPECT_FALSE(saveDeniedRights(db, "ADMINISTRATOR", {storedList}).refused());
        mainWindow().ApplyUserRights();
    }

    QStringList disabledItems() {
        QStringList names;
        // Names come out in the order of the menu table, not in the order in which the rights were
        // stored; expected lists have to follow it.
        for (const MenuEntry& entry : menuEntries()) {
            if (entry.visible && !mainWindow().findChild<QAction*>(entry.name)->isEnabled())
                names << entry.name;
        }
        return names;
    }

    QStringList disabledLabels() {
        QStringList names;
        for (const ShortcutLabel& label : shortcutLabels()) {
            if (clerk.sees(label.name) && !clerk.widget(label.name).isEnabled())
                names << label.name;
        }
        return names;
    }
};
ON_BOTH_ENGINES(MainWindow);

TEST_P(MainWindow, StoredRightsDisableExactlyTheItemsTheyName) {
    // The third row shows that names must match exactly: a blank in front, capitals, or a right
    // without a menu item disable nothing. The fourth shows a denied menu taking its items along,
    // the fifth stored names that differ from those of the items they disable.
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"mnuPCashPaidVoucher,mnuUBackUp", {"mnuPCashPaidVoucher", "mnuUBackUp"}},
        {"mnuPCashPaidVoucher, mnuUBackUp,MNUSTOCK,mnuURestore", {"mnuPCashPaidVoucher"}},
        {"mnuTitle", {"mnuTitle", "mnuAddTitleName", "mnuTitleName"}},
        {"mnuSEnter,mnuPrintStockRequest,mnuPBankReceivedVoucher,mnuPBankPaidVoucher",
         {"mnuBankPaidVoucher", "mnuBankReceivedVoucher", "mnuViewPrintSaleRegister", "mnuSEnterStock"}},
    };
    for (const auto& [stored, disabled] : cases) {
        deny(stored);
        EXPECT_EQ(disabledItems(), disabled);
    }
}

TEST_P(MainWindow, EveryRightButRestoreProtectsAMenuItem) {
    QStringList idle;
    std::set<int> places;
    for (const RightsTab& tab : rightsTabs()) {
        for (const Right& right : tab.groups | std::views::join) {
            places.insert(right.place);
            if (!mainWindow().findChild<QAction*>(menuItemsOf({right.name}).last()))
                idle << right.name;
        }
    }
    EXPECT_THAT(idle, ElementsAre("mnuURestore"));
    // A set keeps a repeated place once, so two rights that shared a place would bring the count
    // below 92.
    EXPECT_EQ(places.size(), 92U);
}

TEST_P(MainWindow, ADeniedMenuAlsoStopsTheKeysAndLabelsOfItsItems) {
    clerk.click("lblAccounts");
    EXPECT_EQ(clerk.activeWindow(), "frmPartyInfo");
    clerk.press(Qt::Key_F4, Qt::ControlModifier);

    deny("mnuAccount,mnuPrintStockRequest");
    clerk.press(Qt::Key_P, Qt::ControlModifier);
    clerk.press(Qt::Key_O, Qt::ControlModifier);
    clerk.press(Qt::Key_E, Qt::ControlModifier); // of a hidden item
    EXPECT_EQ(clerk.activeWindow(), "");
    EXPECT_THAT(disabledLabels(),
                ElementsAre("lblAccounts", "lblCashReceived", "lblCashPaid", "lblCashBook", "lblReceivable",
                            "lblPayable", "lblLedgerOfAccount", "lblSaleRegister"));
    clerk.photograph("frmMDIKorvelsZANT");
    // A key whose item is still allowed works, so the silence before it came from the denied
    // rights and not from lost key presses.
    clerk.press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(clerk.activeWindow(), "frmUser");
}

TEST_P(MainWindow, ACommonUserLosesTheLabelsAndKeepsTheMenus) {
    clerk.session.gUserType = commonUserType;
    mainWindow().ApplyUserRights();
    EXPECT_EQ(disabledLabels().size(), 15);
    EXPECT_THAT(disabledItems(), IsEmpty());
}

TEST_P(MainWindow, AVisitToTheMenuBarKeepsTheSelectionOfABox) {
    clerk.choose("mnuPDebitCreditAccount");
    clerk.press(Qt::Key_Alt);
    ASSERT_TRUE(mainWindow().menuBar()->hasFocus());
    clerk.press(Qt::Key_Escape);
    // Typing replaces the text only while it is selected; the mask adds the hyphens, which turns
    // 1810001 into 18-10-001.
    clerk.type("1810001");
    EXPECT_EQ(clerk.text("mskPartyCode"), "18-10-001");
}

TEST_P(MainWindow, TheAboutWindowHoldsTheMainWindowUntilItIsClosed) {
    QString shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            watch.stop();
            shown = modal->objectName();
            Clerk(modal).photograph(shown);
            Clerk(modal).type("\n");
        }
    });
    // Pressing F1 does not return before the modal window is closed, so the timer has to run
    // beforehand. Its interval is zero: it fires whenever the event loop is idle, and stops itself
    // first so that it cannot enter its own work again.
    watch.start();
    clerk.press(Qt::Key_F1);
    EXPECT_EQ(shown, "frmAboutKorvelsSoft");
}

} // namespace
} // namespace qorb::test
