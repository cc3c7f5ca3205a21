/*
 * Walks the windows that the menu table lists, so that a new window is covered without a test of
 * its own. EveryWindow opens a window by its command, fills its boxes with likely entries, presses
 * its buttons and closes it again, gathering what was said in a shared list. Its tests check keys,
 * button captions and layout. HostileText puts awkward text into the boxes, and LostAnswers cuts
 * off the answer to each write and presses again. Both rely on what earlier commands and rounds
 * have stored, so the order of the menu matters to them.
 */
#include "core/lookups.h"
#include "mainwindow/commands.h"
#include "mainwindow/menu_table.h"
#include "platform/forms/buttons.h"
#include "support/workstation.h"

#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace qorb::test {
namespace {

using testing::IsEmpty;

/// The commands that open a child window or a report: all, or those that stand directly in the named menus.
QStringList commandsOf(const QStringList& menus = {}) {
    // These open neither a window nor a report, so the walk would have nothing to check.
    const QStringList others{"mnuPShowDBCRAccounts", "mnuUBackUp", "mnuAKorvelsSoft"};
    const std::span<const MenuEntry> entries = menuEntries();
    QStringList names;
    // The menus that enclose the current entry, outermost first.
    QStringList above;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // Cuts the path back to the entry's own ancestors: after a deeper submenu, an entry of
        // level 2 keeps one name, that of its menu.
        above.resize(entry->level - 1);
        // An entry followed by a deeper one is a menu and no command. The test for the end must
        // come first, as it guards the look at the next entry.
        if (entry + 1 != entries.end() && entry[1].level > entry->level)
            above << entry->name;
        else if (*entry->caption != '-' && !others.contains(entry->name) &&
                 (menus.isEmpty() || menus.contains(above.back())))
            names << entry->name;
    }
    return names;
}

// The visible and enabled widgets at the moment of the call. Clicks and entries may destroy, hide
// or disable them afterwards, so callers get guarded pointers, which turn null, and check again
// before each use.
template <class Widget>
std::vector<QPointer<Widget>> usable(const QWidget& window) {
    std::vector<QPointer<Widget>> found;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* widget = dynamic_cast<Widget*>(child); widget && child->isVisible() && child->isEnabled())
            found.emplace_back(widget);
    }
    return found;
}

// Drives whichever window is active. The steps run in the order run, fillBoxes, pressEverything,
// closeEverything, and the messages pile up in `heard` until a test looks at them or clears them.
class EveryWindow : public BooksTest {
protected:
    EveryWindow() {
        // A few rows for lists and grids to show, so that boxes have something to choose and the
        // first row can be picked.
        addAccount("14-10-001", "ALPHA MILLS", -500);
        addAccount("18-10-001", "BETA TRADERS", 500);
        addAccount("19-11-001", "CITY BANK");
        addAccount("20-12-001", "PAPER PURCHASES");
        db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
        db.insert("tblCareOf", {{"Name", "ASLAM"}});
        db.insert("tblEmployeeInfo", {{"EmployeeCode", "18-10-001"}, {"EmployeeName", "BETA TRADERS"}});
        db.insert("tblStock", {{"Item", "INK"}, {"BrandName", "SUN"}, {"Type", "CYAN"}, {"Units", 900}});
        // Dated today because likelyEntry puts today into the date boxes, so that a report over
        // that day finds a voucher.
        addVoucher("BP", QDate::currentDate(), "14-10-001", "19-11-001", 75);
    }

    /// Also the commands that the menu keeps hidden.
    void run(const QString& command) {
        allCommands().at(command)(clerk.session);
        clerk.focused();
    }

    // Null when no child window is open, as after a command that opens a report.
    ChildForm* window() const { return clerk.session.workspace->active(); }

    // Unloads the windows one by one until none is left, with a yes ready for whatever each may
    // ask. What was said goes to `heard`, so a test that wants messages of its own must take them
    // before.
    void closeEverything() {
        qDeleteAll(clerk.viewers());
        while (window()) {
            messages.answerYes();
            window()->unload();
        }
        heard << messages.take();
    }

    /// Gives every box a likely entry, but for those that `isVictim` picks by their place in the window.
    void fillBoxes(const QString& hostile, const std::function<bool(int)>& isVictim) {
        // Counts the boxes actually filled, skipping those that are hidden or take no focus, so
        // that a place means the same box whenever the window opens in the same state.
        int place = 0;
        for (const QPointer<QWidget>& widget : usable<QWidget>(*window())) {
            auto* box = dynamic_cast<EntryBox*>(widget.data());
            // The list dates from before the first entry, and an entry may have removed or hidden
            // a later box.
            if (!box || !widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
                continue;
            box->control().focus();
            enter(*box, isVictim(place++) ? hostile : likelyEntry(*box));
            // Tab leaves the box, so that what it checks on losing the focus runs too.
            clerk.press(Qt::Key_Tab);
        }
        // The count of the latest call; survives() reads it to know how many boxes to try one at a
        // time.
        boxCount = place;
    }

    /// Clicks each usable button of the window in turn, the discarding ones last if at all; `press` clicks
    /// one in its own way.
    void pressEverything(bool alsoDiscarding, const std::function<void(const QString&)>& press = {}) {
        // Kept apart from window(), because a button may open another window or close this one.
        const QPointer<ChildForm> filled = window();
        // Rows are picked on every other call, so that the buttons are tried both with and without
        // a picked line.
        for (const QPointer<Grid>& grid : usable<Grid>(*filled)) {
            if (grid && grid->isVisible() && !grid->rows().empty() && picksRows)
                clerk.doubleClickRow(grid->objectName(), 0);
        }
        // What overwrites or throws away the lines comes last, or there would be nothing left to save.
        std::vector<QPointer<Button>> buttons = usable<Button>(*filled);
        // Keeps the order within both groups and returns where the discarding ones begin.
        // "cmdModify" has to match whole, so cmdModifyVoucher stays among the buttons that save.
        const auto discarding = std::ranges::stable_partition(buttons, [](const Button* button) {
            return !button->objectName().contains(QRegularExpression("Delete|NewInvoice|^cmdModify$"));
        });
        if (!alsoDiscarding)
            buttons.erase(discarding.begin(), discarding.end());
        for (const QPointer<Button>& button : buttons) {
            // An earlier button may have removed, hidden or disabled this one. Cancel buttons are
            // left alone, as they would give up what was filled in.
            if (!button || !button->isVisible() || !button->isEnabled() ||
                button->objectName().contains("Cancel"))
                continue;
            messages.answerYes();
            if (press)
                press(button->objectName());
            else
                clerk.click(button->objectName());
            // Closes the report viewers that the button opened before the next one is pressed.
            qDeleteAll(clerk.viewers());
            // Brings the filled window back to the front, so that the remaining buttons are still
            // looked for in it.
            if (button && button->objectName().startsWith("cmdAdd")) // it may have opened another window
                filled->open();
        }
        picksRows = !picksRows;
    }

    QStringList heard;
    int boxCount = 0;
    bool picksRows = false;

private:
    // An entry that should pass the checks of the box; the first case that fits decides. A combo
    // box keeps its text if that is in its list and otherwise takes the first item.
    QString likelyEntry(EntryBox& box) {
        const QString name = box.control().widget().objectName();
        if (auto* combo = dynamic_cast<ComboBox*>(&box); combo && combo->count() > 0)
            return box.isEmpty() || combo->findText(box.text()) < 0 ? combo->itemText(0) : box.text();
        if (dynamic_cast<DateBox*>(&box))
            return QDate::currentDate().toString("ddMMyyyy");
        // The counter starts at 100, so the first code invented is 1810101, clear of the 18-10-001
        // stored by the constructor.
        if (dynamic_cast<CodeBox*>(&box))
            return box.isEmpty() ? QString::number(1810000 + ++m_inventions) : box.text();
        // Numbered, so that a second round is not refused for a name that exists already.
        if (name == "txtPartyName" || name == "txtItemName")
            return "NAME " + QString::number(++m_inventions);
        if (dynamic_cast<MaskedBox*>(&box))
            return QString::number(QDate::currentDate().year());
        return name.contains("Password") ? "CHANGEME" : name == "txtUserName" ? "ADMINISTRATOR" : "1";
    }

    void enter(EntryBox& box, const QString& text) {
        // A list without an edit field takes no paste, so the first three letters choose the item.
        if (dynamic_cast<DropDownList*>(&box))
            return clerk.type(text.left(3));
        // Selects the old text, so that the paste replaces it.
        clerk.press(Qt::Key_A, Qt::ControlModifier);
        // What is too long to be pasted is typed, as far as the box takes it.
        clerk.paste(text);
        // The message about length names the limit in its last word but one: an ending like "50
        // letters" would give 50, and the first 50 characters are pasted instead. That message is
        // expected and dropped, while others go to `heard`.
        if (const QStringList said = messages.take(); !said.filter("is too long").isEmpty()) {
            clerk.press(Qt::Key_A, Qt::ControlModifier);
            clerk.paste(text.left(said.back().section(' ', -2, -2).toInt()));
        } else {
            heard << said;
        }
    }

    int m_inventions = 100;
};
ON_BOTH_ENGINES(EveryWindow);

// Runs each command twice from a fresh window, once with the key and once with the click, and
// compares the two results.
TEST_P(EveryWindow, EveryDocumentWindowHasTheKeysThatItsButtonsName) {
    // The key does what the click does: the same messages, and the same in the box, if any, that the click
    // changes.
    const struct {
        QString command;
        QString button;
        Qt::Key key;
        // Left empty for the buttons that are judged by their messages alone.
        QString box;
    } windows[] = {
        {"mnuPJournalVoucher", "cmdModifyVoucher", Qt::Key_F9},
        {"mnuEnterPurchaseOrder", "cmdSave", Qt::Key_F9},
        {"mnuEnterPurchaseOrder", "cmdNew", Qt::Key_F2, "txtPONo"},
        {"mnuEnterDeliveryChallan", "cmdSave", Qt::Key_F9},
        {"mnuModifyDeliveryChallan", "cmdModify", Qt::Key_F9},
        {"mnuSEnterStock", "cmdSave", Qt::Key_F9},
        {"mnuEnterClosingStock", "cmdSave", Qt::Key_F9},
        {"mnuUEmployeeSalary", "cmdNew", Qt::Key_F9},
        {"mnuEnterInvoice", "cmdModifyInvoice", Qt::Key_F9},
        {"mnuEnterInvoice", "cmdNewInvoice", Qt::Key_F2, "txtInvoiceNo"},
    };
    for (const auto& [command, button, key, box] : windows) {
        SCOPED_TRACE((command + ' ' + button).toStdString());
        const auto typeAndPress = [&](const std::function<void()>& press) {
            run(command);
            // 77 stands in the box beforehand, so that a button which sets a new number leaves a
            // visible difference.
            if (!box.isEmpty())
                clerk.fill(box, "77");
            press();
            // The text of the box goes last in the list, after the messages, so one comparison
            // covers both.
            QStringList seen = messages.take() << (box.isEmpty() ? "" : clerk.text(box));
            closeEverything();
            // What was said on closing is no part of the comparison and must not pile up.
            heard.clear();
            return seen;
        };
        const QStringList byKey = typeAndPress([&] {
            // The caption must end with the key's name, as in " (F9)".
            EXPECT_THAT(clerk.text(button).toStdString(),
                        testing::EndsWith(" (" + QKeySequence(key).toString().toStdString() + ')'));
            clerk.press(key);
        });
        EXPECT_EQ(byKey, typeAndPress([&] { clerk.click(button); }));
        // Equal results could also mean that neither did anything. So there must be some message,
        // or with a box, something other than the untouched 77.
        EXPECT_NE(byKey.join(""), box.isEmpty() ? "" : "77");
    }
}

TEST_P(EveryWindow, NoKeyNamesTwoButtons) {
    // Some windows show a button only in some of their modes, or once a line is picked.
    const auto namings = [&](const QString& command) {
        // Takes in the buttons that can be pressed at this moment, so two may share a key if they
        // are never shown together.
        std::map<QString, QStringList> buttonsOfKey;
        for (const QPointer<Button>& button : usable<Button>(*window())) {
            // Captures F9 from a caption that ends in "(F9)"; a caption without a key does not
            // match.
            const QRegularExpressionMatch key = QRegularExpression(R"(\((F\d+)\)$)").match(button->text());
            if (key.hasMatch())
                buttonsOfKey[key.captured(1)] << button->objectName();
        }
        for (const auto& [key, buttons] : buttonsOfKey)
            EXPECT_EQ(buttons.size(), 1) << command.toStdString() << ": " << key.toStdString() << " names "
                                         << buttons.join(' ').toStdString();
    };
    for (const QString& command : commandsOf()) {
        run(command);
        // Commands that open a report leave no window to look at.
        if (window()) {
            namings(command);
            for (const QPointer<Grid>& grid : usable<Grid>(*window())) {
                if (grid && !grid->rows().empty()) {
                    // Picking a line may bring up other buttons, so the captions are gathered
                    // again afterwards.
                    clerk.doubleClickRow(grid->objectName(), 0);
                    messages.take();
                    namings(command + " with a line picked");
                }
            }
        }
        closeEverything();
    }
}

TEST_P(EveryWindow, OpensFromItsCommandAndFitsTheSmallestScreen) {
    for (const QString& command : commandsOf()) {
        SCOPED_TRACE(command.toStdString());
        run(command);
        EXPECT_THAT(messages.take(), IsEmpty());
        // ASSERT, since a command that opens neither a window nor a report leaves nothing to
        // check.
        ASSERT_TRUE(window() || !clerk.viewers().empty());
        if (window()) {
            clerk.photograph(command);
            const auto* area = window()->findChild<QScrollArea*>();
            // A scroll bar's maximum above zero means that part of the window lies outside the
            // view.
            EXPECT_EQ(area->horizontalScrollBar()->maximum() + area->verticalScrollBar()->maximum(), 0);
            EXPECT_TRUE(window()->isAncestorOf(&clerk.widget(clerk.focused())))
                << "The keyboard is not in the window";
            // A label that does not wrap must be as wide as its text needs, or the text is cut
            // off.
            for (const QPointer<QLabel>& label : usable<QLabel>(*window()))
                EXPECT_TRUE(label->wordWrap() || label->width() >= label->sizeHint().width())
                    << qPrintable(label->text());

            QWidget& mainWindow = *window()->window();
            // Remembered to set the size back after the wide picture, so that the next window is
            // measured at the smallest size again.
            const QSize smallest = mainWindow.size();
            EXPECT_EQ(smallest, QSize(1024, 720));
            mainWindow.resize(1920, 1030);
            clerk.photograph(command + "-wide");
            mainWindow.resize(smallest);
        }
        closeEverything();
    }
}

// Enters text that could break a query, a report formula, a pattern or a conversion, and looks for
// signs that it did.
class HostileText : public EveryWindow {
protected:
    // Goes over each window three ways: with likely entries, with one text in all boxes, and with
    // one text in a single box. In the end no balance may belong to an account that does not
    // exist.
    void survives(const QStringList& menus) {
        // Quotes and comment marks for SQL, braces for formulas, wildcards and placeholders,
        // letters beyond Latin, a lone point, 40 digits, which no 64-bit integer holds, and a text
        // longer than boxes take.
        const QStringList texts{"O'NEIL\"; DROP TABLE tblPartyInfo; --",
                                "' or {Bill.TitleName}<>'?",
                                "%_\\ %1 [CopyText] {X} <b>",
                                "لاہور 印刷 😀",
                                ".",
                                QString(40, '9'),
                                QString(5000, 'W')};
        for (const QString& command : commandsOf(menus)) {
            SCOPED_TRACE(command.toStdString());
            const auto attempt = [&](const QString& text, const std::function<bool(int)>& isVictim) {
                run(command);
                // The second round reaches what a prompt has opened.
                for (int round = 0; round < 2 && window(); ++round) {
                    fillBoxes(text, isVictim);
                    // With no text the discarding buttons are left out, so that what the first
                    // pass stored is still there for the later ones.
                    pressEverything(!text.isEmpty());
                }
                closeEverything();
            };
            attempt({}, [](int) { return false; }); // stores something for the later commands to load
            // Read at once, since the attempts that follow overwrite the count.
            const int boxes = boxCount;
            for (const QString& text : texts)
                attempt(text, [](int) { return true; });
            // One box at a time, so that the others pass their checks and the text gets further.
            for (int victim = 0; victim < boxes; ++victim)
                attempt(texts[(victim + command.size()) % texts.size()],
                        [&](int place) { return place == victim; });

            heard.removeDuplicates();
            // Refusals in plain words are fine; these fragments mark an error that was not
            // foreseen, or the bare text of an exception. The exchange empties the list for the
            // next command.
            EXPECT_THAT(std::exchange(heard, {}).filter(QRegularExpression(
                            "could not do this|not understood|There is no column|std::|bad_")),
                        IsEmpty());
        }
        EXPECT_THAT(
            query(
                "SELECT PartyCode FROM tblPartyBalance WHERE PartyCode NOT IN (SELECT PartyCode FROM tblPartyInfo)"),
            IsEmpty());
    }
};
ON_BOTH_ENGINES(HostileText);

// clang-format off
TEST_P(HostileText, InAccounts) { survives({"mnuAccount", "mnuPChartOfAccount", "mnuPTrialBalance"}); }
TEST_P(HostileText, InVouchers) { survives({"mnuEnterVoucher"}); }
// commandsOf looks at the menu directly above a command, so a submenu has to be named itself; its
// parent's name does not take it in.
TEST_P(HostileText, InReports) { survives({"mnuPPrintParty", "mnuCashAndBanks", "mnuComparisonReports"}); }
TEST_P(HostileText, InItemCoding) { survives({"mnuItemCoding"}); }
TEST_P(HostileText, InPurchaseOrders) { survives({"mnuPurchaseOrder"}); }
TEST_P(HostileText, InDeliveryChallans) { survives({"mnuDeliveryChallan"}); }
TEST_P(HostileText, InInvoices) { survives({"mnuInvoice"}); }
TEST_P(HostileText, InPayroll) { survives({"mnuEmployeeSalary"}); }
TEST_P(HostileText, InStock) { survives({"mnuStock"}); }
TEST_P(HostileText, InOtherServices) { survives({"mnuOtherServices"}); }
TEST_P(HostileText, InJobCards) { survives({"mnuJobCard"}); }
TEST_P(HostileText, InTitles) { survives({"mnuTitle"}); }
TEST_P(HostileText, InUtilities) { survives({"mnuUtilities"}); }
// clang-format on

/// Every write of every window, whatever its button, loses the answer to its commit, and the clerk, told
/// that it may or may not have been saved, presses the same button again. That must write nothing more, and
/// say nothing of a duplicate or of another workstation: the window finds that the write went in and goes on
/// from there. The windows and their buttons come from the menu table and the windows themselves.
class LostAnswers : public EveryWindow {
protected:
    // The first press loses the answer if it commits anything; the second is then compared with
    // the books as the first left them.
    void pressLosingTheAnswer(const QString& button) {
        const bool lost = clerk.losingTheAnswer([&] { clerk.click(button); });
        qDeleteAll(clerk.viewers());
        const QStringList doubt = messages.take();
        heard << doubt;
        // Without a lost answer there was no commit to doubt, and a button that has gone from view
        // cannot be pressed again.
        if (!lost || !clerk.sees(button))
            return;
        ++writes;
        // Taken after the first write, so any difference after the second press is a second write.
        const QStringList written = books(db);
        messages.answerYes();
        clerk.click(button);
        qDeleteAll(clerk.viewers());
        const QStringList next = messages.take();
        SCOPED_TRACE((button + ": " + doubt.join(" / ") + " -> " + next.join(" / ")).toStdString());
        // The clerk must have been told of the doubt exactly once, or pressing again would have
        // had no reason.
        EXPECT_THAT(doubt.filter("may or may not have been saved"), testing::SizeIs(1));
        EXPECT_THAT(next.filter(QRegularExpression("already exist|another workstation|taken meanwhile|"
                                                   "may or may not|was lost|not found")),
                    IsEmpty());
        EXPECT_EQ(books(db), written) << "The second press wrote again";
    }

    int writes = 0;
};
// PostgreSQL alone, because a commit's answer can get lost on the way from a server, whereas
// SQLite works inside the program itself.
INSTANTIATE_TEST_SUITE_P(, LostAnswers, testing::Values(db::Engine::Postgres),
                         testing::PrintToStringParamName());

TEST_P(LostAnswers, NoWriteOfAnyWindowIsMadeTwiceWhenItsAnswerIsLost) {
    for (const QString& command : commandsOf()) {
        SCOPED_TRACE(command.toStdString());
        run(command);
        // The second round reaches what a prompt has opened, and loads what the first stored.
        for (int round = 0; round < 2 && window(); ++round) {
            fillBoxes({}, [](int) { return false; });
            // The discarding buttons are pressed too, since deleting and modifying are writes as
            // well.
            pressEverything(true, [this](const QString& button) { pressLosingTheAnswer(button); });
        }
        closeEverything();
        // The messages have been judged press by press already.
        heard.clear();
    }
    // Guards against a walk that passes because hardly any button wrote, for instance when the
    // likely entries no longer get through the checks.
    EXPECT_GT(writes, 30) << "The walk reached too few of the windows' writes";
}

} // namespace
} // namespace qorb::test
