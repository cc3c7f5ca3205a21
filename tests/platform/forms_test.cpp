/*
 * Drives a sample form with simulated keys, pastes and clicks, and checks how focus, filters,
 * completion, checks and messages behave. Before each test the Forms fixture opens a Sample in a
 * new Workspace. The controls write their reactions into one diary owned by the fixture, while
 * Messages collects what the user is told, so a test can assert what happened, in which order, and
 * that nothing else did. Clerk acts as the user; direct calls on the controls stand for program
 * code, which several tests expect to be treated differently.
 */
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/workspace.h"
#include "support/clerk.h"
#include "support/database.h"

#include <QTest>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One control of each kind, and a diary of their reactions.
class Sample : public ChildForm {
public:
    Sample(Workspace& workspace, QStringList& diary) : ChildForm(workspace, "frmSample", "SAMPLE") {
        addFrame("SAMPLE").setContent(column({
            fields({{"NAME:", txtName},
                    {"DATE:", mskDate},
                    {"PARTY:", cmbParty},
                    {"AMOUNT:", txtAmount},
                    {"SIDE:", cmbSide}}),
            options({optFirst, optSecond}),
            dgLines,
            buttons({cmdSave, cmdCancel}),
        }));
        for (Control* control : std::initializer_list<Control*>{&txtName, &mskDate, &cmbParty})
            control->onLeave([&diary, control] { diary << "left " + control->caption(); });
        // ALPHA is also the beginning of ALPHA MILLS, so completion has to choose between two
        // names. The list is filled before onChange is attached, so filling it cannot reach the
        // diary.
        cmbParty.setItems({"ALPHA", "ALPHA MILLS", "BETA"});
        cmbParty.onChange([this, &diary] { diary << "party " + cmbParty.text(); });
        onActivate([&diary] { diary << "activated"; });
        // For cmbParty the target txtName is not the previous box of the layout, mskDate, which
        // lets a test tell Shift alone from Shift+Tab.
        FocusOnShiftKey(cmbSide, txtAmount);
        FocusOnShiftKey(cmbParty, txtName);
        dgLines.onPick([&diary](const Row& row) { diary << "picked " + row["Key"].text(); });
        cmdSave.checks({[this] { return !txtName.isEmpty() || refuse("Name is missing", txtName); }});
        cmdSave.onClick([this, &diary] { diary << "saved " + txtAmount.amount().toString(); });
        cmdCancel.onClick([this] { hide(); });
    }

    TextBox txtName{"txtName", 8, UpperNoQuoteKey};
    DateBox mskDate{"mskDate"};
    ComboBox cmbParty{"cmbParty"};
    TextBox txtAmount{"txtAmount", 11, DecimalKey};
    DropDownList cmbSide{"cmbSide", {"DR", "CR"}};
    OptionButton optFirst{"optFirst", "FIRST"};
    OptionButton optSecond{"optSecond", "SECOND", true};
    // Key has width 0: it is absent from the texts expected of the grid, yet onPick still reads it
    // from the row.
    Grid dgLines{"dgLines", {{"Key", "KEY", 0}, {"Amount", "AMOUNT", 1000, Format::Money}}};
    Button cmdSave{"cmdSave", Picture::Save};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

class Other : public ChildForm {
public:
    explicit Other(Workspace& workspace) : ChildForm(workspace, "frmOther", "OTHER") {}
};

class Forms : public testing::Test {
protected:
    Forms() {
        workspace.resize(900, 700);
        workspace.show();
        sample().open();
        // Opening records "activated", which must not show up in a test's own entries.
        diary.clear();
    }

    // Ask for the form each time instead of keeping a reference: after a click on imgCancel the
    // next call has to give one with empty boxes.
    Sample& sample() { return workspace.instance<Sample>(workspace, diary); }
    QStringList takeDiary() { return std::exchange(diary, {}); }

    Messages messages;
    // Declared before workspace and so destroyed after it, because the form's handlers hold a
    // reference to the diary.
    QStringList diary;
    Workspace workspace;
    Clerk clerk{&workspace};
};

TEST_F(Forms, EnterWalksTheLayoutAndTheFocusShows) {
    QStringList walk;
    for (int step = 0; step < 6; ++step) {
        // Noted before each Enter, so the first entry is the box that has the focus on opening.
        walk << clerk.focused();
        clerk.type(step == 0 ? "x\n" : "\n");
    }
    EXPECT_THAT(walk, ElementsAre("txtName", "mskDate", "cmbParty", "txtAmount", "cmbSide", "optSecond"));
    clerk.type("\t\t");
    EXPECT_EQ(sample().txtName.selectedText(), "X");
    EXPECT_EQ(sample().txtName.palette().base().color(), QColor(1, 124, 106));
    EXPECT_EQ(sample().mskDate.palette().base().color(), QColor(Qt::white));
    EXPECT_EQ(clerk.text("mskDate"), "__/__/____");
}

TEST_F(Forms, MessagesListsAndOtherWindowsAreNotLeaving) {
    clerk.fill("cmbParty", "BETA");
    diary.clear();
    sample().inform("Hello");
    sample().cmbParty.showPopup();
    QCoreApplication::processEvents();
    sample().cmbParty.hidePopup();
    // Opening the form that is already active must not record "activated" again.
    sample().open();
    EXPECT_EQ(clerk.focused(), "cmbParty");
    EXPECT_THAT(messages.take(), ElementsAre("i: Hello"));
    EXPECT_THAT(diary, IsEmpty());

    workspace.instance<Other>(workspace).open();
    // The keys go to the other window and Ctrl+F4 closes it. The sample then records its
    // activation alone: no leave, no change of party.
    clerk.type("zz");
    clerk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(clerk.focused(), "cmbParty");
    EXPECT_THAT(diary, ElementsAre("activated"));
}

TEST_F(Forms, TheClickThatBringsTheFocusSelectsTheTextAndTheNextPlacesTheCursor) {
    DateBox& date = sample().mskDate;
    date.setText("01/01/2000");
    QTest::mouseClick(&date, Qt::LeftButton);
    // The click selected everything, so eight digits replace the whole date and the mask supplies
    // the slashes. After the second click the 2 replaces one digit, turning 31 into 21.
    clerk.type("31122026");
    EXPECT_EQ(date.text(), "31/12/2026");

    clerk.click("mskDate");
    clerk.type("2");
    EXPECT_EQ(date.text(), "21/12/2026");
}

TEST_F(Forms, AFailedCheckGivesOneMessageAnAttemptAndNoClick) {
    clerk.click("cmdSave");
    clerk.click("cmdSave");
    // A refusal puts the focus back on txtName, and six Enters lead from there to cmdSave.
    // Arriving already asks the checks, so this is the third attempt; the double click counts as
    // one more, giving four messages.
    clerk.type("\n\n\n\n\n\n");
    QTest::mouseDClick(&sample().cmdSave, Qt::LeftButton);
    EXPECT_THAT(messages.take(), testing::AllOf(testing::SizeIs(4), testing::Each("Name is missing")));
    EXPECT_EQ(clerk.focused(), "txtName");

    // The checks are asked again although the focus never left the button.
    clerk.type("a\n\n\n\n\n\n \n");
    // Code empties the box while the focus stays on the button. The Space and the Enter before
    // this saved once each; the next Space must be refused, so the diary stays at two.
    sample().txtName.clear();
    clerk.type(" ");
    EXPECT_THAT(messages.take(), ElementsAre("Name is missing"));
    EXPECT_THAT(diary.filter("saved"), ElementsAre("saved 0", "saved 0"));
}

TEST_F(Forms, ALeaveCheckHoldsTheUserBackButNeverFromCancelling) {
    sample().mskDate.onLeave([this] { sample().mskDate.date(); });
    // The name is filled first, so the date alone can be what stops cmdSave. The Enter after 3102
    // and the three clicks are four attempts to leave, each answered by one message.
    clerk.type("a\n3102\n");
    clerk.click("cmdSave");
    clerk.click("optFirst");
    clerk.click("txtAmount");
    EXPECT_THAT(messages.take(), testing::AllOf(testing::SizeIs(4), testing::Each(DateBox::missingDate)));
    EXPECT_EQ(clerk.focused(), "mskDate");
    EXPECT_FALSE(sample().optFirst.isChecked());
    EXPECT_THAT(diary.filter("saved"), IsEmpty());

    clerk.click("cmdCancel");
    EXPECT_EQ(workspace.active(), nullptr);
}

TEST_F(Forms, HidingTheFocusedBoxIsNotLeavingIt) {
    sample().txtName.hide();
    // The next box of the layout is disabled as well, so the focus has to pass over it to
    // cmbParty.
    sample().mskDate.setEnabled(false);
    EXPECT_EQ(clerk.focused(), "cmbParty");
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Forms, FiltersAndLimitsHoldForPastedTextButNotForCode) {
    clerk.paste("a'b;,c");
    clerk.type("d'efghij");
    EXPECT_EQ(clerk.text("txtName"), "ABCDEFGH");
    clerk.type("\b");
    // Seven characters plus two exceed eight, so the paste is refused whole, with a message,
    // instead of being cut to fit. The i and j typed past the limit above were dropped silently.
    clerk.paste("xy");
    EXPECT_THAT(messages.take(), ElementsAre("NAME is too long, it can hold at most 8 characters"));
    EXPECT_EQ(clerk.text("txtName"), "ABCDEFG");

    // The minus and the second point are dropped, leaving 1.2. Of the pasted 3.4x only 34 remains,
    // since there is a point already, which gives 1.234.
    clerk.fill("txtAmount", "-1.2.");
    clerk.paste("3.4x");
    EXPECT_EQ(clerk.text("txtAmount"), "1.234");
    sample().txtName.setText("stored, and longer");
    EXPECT_EQ(clerk.text("txtName"), "stored, and longer");
}

TEST_F(Forms, AComboCompletesAndReactsOnceToEachChange) {
    sample().cmbParty.focus();
    // The a alone completes to ALPHA, and l, p, h, a change nothing more. The blank moves on to
    // ALPHA MILLS and the x fits no item: three changes for seven keys.
    clerk.type("alpha ");
    EXPECT_EQ(sample().cmbParty.typedText(), "ALPHA ");
    clerk.type("x");
    sample().cmbParty.setText("BETA");
    sample().cmbParty.setText("BETA");
    sample().cmbParty.setItems({"GAMMA", "BETA"}, "BETA");
    EXPECT_THAT(diary, ElementsAre("party ALPHA", "party ALPHA MILLS", "party ALPHA x", "party BETA"));
}

TEST_F(Forms, CompletionShowsTheNameAsStoredAndWhatIsTypedAsTyped) {
    // In "alpine" the i ends the match with the ALPHA names, and the text falls back to what was
    // typed, not to ALPine. In "b\b" the backspace removes only the completed rest of BETA.
    const struct {
        QString keys, shown;
    } cases[] = {{"alpha m", "ALPHA MILLS"}, {"alpine", "alpine"}, {"b\b", "b"}, {"beta", "BETA"}};
    for (const auto& [keys, shown] : cases) {
        sample().cmbParty.clear();
        sample().cmbParty.focus();
        clerk.type(keys);
        EXPECT_EQ(clerk.text("cmbParty"), shown) << keys.toStdString();
    }
}

TEST_F(Forms, ShiftWithALetterTypesItAndAloneOrWithTabGoesBack) {
    QWidget& party = sample().cmbParty;
    sample().cmbParty.focus();
    // QTest sends a Shift press and release around the letter, and that release must not move the
    // focus. Below, Shift pressed alone acts on its release, not on its press.
    QTest::keyClick(&party, 'B', Qt::ShiftModifier);
    EXPECT_EQ(clerk.text("cmbParty"), "BETA");
    QTest::keyPress(&party, Qt::Key_Shift);
    EXPECT_EQ(clerk.focused(), "cmbParty");
    QTest::keyRelease(&party, Qt::Key_Shift);
    EXPECT_EQ(clerk.focused(), "txtName");

    sample().cmbParty.focus();
    clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(clerk.focused(), "mskDate"); // the box before it, once
    sample().cmbSide.focus();
    clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(clerk.focused(), "txtAmount");
}

TEST_F(Forms, AGridRowIsPickedByMouseAndKeyboard) {
    sample().dgLines.setRows(makeRows({"Key", "Amount"}, {{7, 1200}, {8, 0.5}}));
    EXPECT_THAT(clerk.rows("dgLines"), ElementsAre("1,200.00", "0.50"));
    clerk.doubleClickRow("dgLines", 0);
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    EXPECT_THAT(diary.filter("picked"), ElementsAre("picked 7", "picked 8"));
}

TEST_F(Forms, AWindowKeepsItsEntriesUntilItIsUnloaded) {
    clerk.type("kept");
    clerk.click("imgMinimize");
    EXPECT_FALSE(clerk.sees("txtName"));
    EXPECT_EQ(clerk.text("frmSampleMinimized"), "SAMPLE");
    clerk.click("frmSampleMinimized");
    clerk.click("cmdCancel");
    sample().open();
    EXPECT_EQ(clerk.text("txtName"), "KEPT");
    // One entry for restoring the minimized window and one for reopening the hidden one.
    EXPECT_THAT(takeDiary(), ElementsAre("activated", "activated"));

    clerk.click("imgCancel");
    sample().open();
    EXPECT_EQ(clerk.text("txtName"), "");
}

} // namespace
} // namespace qorb::test
