/*
 * Drives the windows for accounts, opening balances, users and the closing date as clerks would,
 * then compares the messages shown and the rows stored with what is expected. MasterRecords lays
 * down the accounts, the user SARA and a closing date, and the fixtures derived from it add a
 * second workstation or a press whose answer is lost. A test opens a window, fills it, clicks its
 * button, takes the messages and queries the books. Messages are taken after each checked step, so
 * that those of one step are not counted with the next.
 */
#include "core/closing_date_book.h"
#include "core/user_book.h"
#include "parties/opening_balance_window.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The master records (accounts, opening balances, users and their rights, the closing date) as two
// workstations change them, as the closing date keeps them, and as a clerk goes on after a write whose answer
// was lost.

namespace qorb::test {
namespace {

using testing::ElementsAre;

const QString alpha = "ALPHA MILLS";

// Tests rely on these figures: 18-10-001 opens with 1500, 18-10-002 with no balance, and both
// opening rows lie on 31 March 2026, which is also the closing date.
class MasterRecords : public BooksTest {
protected:
    MasterRecords() {
        addAccount("18-10-001", alpha, 1500);
        addAccount("18-10-002", "BETA TRADERS");
        // The opening balances of the year, on its closing date.
        TestWriter::transaction(db, [&] {
            EXPECT_FALSE(createUser(db, {"SARA", administratorType}, "sara").refused());
            saveClosingDate(db, {2026, 3, 31});
            // The underscore stands for one character, so both accounts above are moved. An
            // account that a test adds later, such as 18-10-003, keeps the date it was added with,
            // since this has already run.
            db.execute(
                "UPDATE tblPartyBalance SET VDate = ? WHERE VoucherNo = 0 AND PartyCode LIKE '18-10-00_'",
                {QDate(2026, 3, 31)});
        });
    }

    /// Opens the guarded window through the identification prompt, as ADMINISTRATOR.
    static void identified(Workstation& at, const QString& menuItem) {
        at.choose(menuItem);
        // The keys go to whatever has the focus, so the menu item must be one that asks for
        // identification. With an unguarded item the name and password would land in the boxes of
        // its window.
        at.type("administrator\nCHANGEME\n\n");
    }

    /// Through the identification and UPDATE USER, to the rights window of SARA.
    void openRightsOfSara(Workstation& at) {
        // The rights window is reached by saving UPDATE USER first. Loading it therefore writes
        // SARA's type as well, and picking administrator keeps the type she was created with.
        identified(at, "mnuUUpdateUser");
        at.fill("txtNewUser", "SARA");
        at.click("optAdministrator");
        at.click("cmdUpdateUser");
        EXPECT_THAT(messages.take(), ElementsAre("i: User has updated successfully"));
        // A failed ASSERT leaves only this helper and the calling test runs on, so a wrong window
        // here also shows up as later failures in the caller.
        ASSERT_EQ(at.activeWindow(), "frmUserRights");
    }

    /// Ticks the rights box, or clears it, on whichever page it stands.
    static void toggle(Workstation& at, const QString& box) {
        auto& tabs = dynamic_cast<QTabWidget&>(at.widget("tabMenu"));
        // The page that holds the box is brought to the front by a click on its tab, since a box
        // on a hidden page cannot be clicked. findChild looks at any depth below the page.
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.widget(tab)->findChild<QCheckBox*>(box))
                QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(tab).center());
        }
        at.click(box);
    }

    void logOnAsSara(Workstation& at) {
        // The session is set directly, without a logon window, and as administrator whatever
        // tblLogon says. The menus follow the two fields only when the rights are applied, so that
        // call comes last.
        at.session.gUserName = "SARA";
        at.session.gUserType = administratorType;
        dynamic_cast<frmMDIKorvelsZANT&>(*at.session.workspace->window()).ApplyUserRights();
    }

    // Gives one text per row with the columns joined by a bar, such as "2026-03-31|1500".
    // Comparing it with a single element also proves that the account has no second opening row.
    QStringList openingRow(const QString& code) {
        return query("SELECT VDate, PartyBalance FROM tblPartyBalance WHERE VoucherNo = 0 AND PartyCode = ?",
                     {code});
    }
};

/// A master window, with how a clerk opens it on its record and changes it in one of two ways.
struct MasterWindow {
    // The words that open the refusal, so they must match what the window calls the record:
    // "Account ALPHA MILLS" is followed by " has changed since it was loaded".
    QString record;
    std::function<void(Workstation&)> load;
    // Way 0 is the change made first on workstation A and way 1 the later one on B. The two must
    // store different things, or the test could not tell whose write stands.
    std::function<void(Workstation&, int way)> change;
    QString button;
    // The whole message of a successful save, compared exactly and with its "i: " prefix.
    QString saved;
    /// What the books hold of the record.
    QString stored;
};

class StaleMasters : public MasterRecords {
protected:
    // The table of windows that the stale copy test walks through. The entries made with this call
    // back into the fixture, so the list must not outlive the test.
    std::vector<MasterWindow> windows() {
        return {
            {"User SARA", [this](Workstation& at) { openRightsOfSara(at); },
             [](Workstation& at, int way) { toggle(at, way == 0 ? "mnuPModifyJournalVoucher" : "mnuStock"); },
             "cmdUpdateUser", "i: User rights updated",
             "SELECT L.UserType, R.Menu FROM tblLogon L JOIN tblUserRights R ON R.UserName = L.UserName "
             "WHERE L.UserName = 'SARA'"},
            {"The opening balance of " + alpha,
             [](Workstation& at) {
                 identified(at, "mnuPModifyBalance");
                 at.fill("cmbMPartyName", alpha);
                 at.press(Qt::Key_Tab); // leaving the box loads the account
             },
             [](Workstation& at, int way) { at.fill("txtMBalance", way == 0 ? "2000" : "1700"); },
             "cmdModifyBalance", "i: The modification process of opening balance has completed",
             "SELECT VDate, PartyBalance FROM tblPartyBalance WHERE VoucherNo = 0 AND PartyCode = '18-10-001'"},
            {"Account " + alpha,
             [](Workstation& at) {
                 at.choose("mnuPModifyPartyInfo");
                 at.fill("cmbPartyName", alpha);
                 at.press(Qt::Key_Tab);
             },
             [](Workstation& at, int way) {
                 // The two ways write different columns, address and phone. B is refused although
                 // A never touched the phone, so the check covers the record as a whole and not
                 // just the box that was changed.
                 at.fill(way == 0 ? "txtPartyAddress" : "txtPartyPhone", "MALL ROAD 7");
             },
             "cmdPartyModify", "i: Party Info. has modified successfully",
             "SELECT PartyAddress, PartyPhone FROM tblPartyInfo WHERE PartyCode = '18-10-001'"},
            {"The closing date", [](Workstation& at) { identified(at, "mnuUClosingDate"); },
             [](Workstation& at, int way) { at.fill("mskDate", way == 0 ? "30042026" : "31012026"); },
             "cmdClosingOkay", "i: The process of end year closing date has completed",
             "SELECT ClosingDate FROM tblClosingDate"},
        };
    }

    // B is the fixture's own clerk under a second name, not another session. Only A is a new
    // workstation, and it opens the same database, so each sees what the other has committed.
    Workstation& b = clerk;
    Workstation a{database};
};
ON_BOTH_ENGINES(StaleMasters);

// Both load the record, A saves and B's save must be refused. For the opening balance, 1500
// becomes 2000 through A, B's 1700 is turned away, and after a new load B's 1700 is stored.
TEST_P(StaleMasters, ACopyLoadedBeforeAnotherWorkstationsChangeIsNotSavedOverIt) {
    for (const MasterWindow& window : windows()) {
        SCOPED_TRACE(window.record.toStdString());
        window.load(b);
        // A loads after B, so nothing that loading itself writes can make A's own copy stale. For
        // SARA, loading saves her user type.
        window.load(a);
        window.change(a, 0);
        a.click(window.button);
        EXPECT_THAT(messages.take(), ElementsAre(window.saved));
        const QStringList changed = query(window.stored);
        // Taken after A's save, so the comparison below shows both that B wrote nothing and that
        // A's change is still there.
        const QStringList before = contents(db);

        window.change(b, 1);
        b.click(window.button);
        EXPECT_THAT(
            messages.take(),
            ElementsAre(
                window.record +
                " has changed since it was loaded, so nothing has been written. Please load it again."));
        EXPECT_EQ(contents(db), before);

        // Loaded again, it is B's to change.
        window.load(b);
        // The change is made anew because loading replaces what B had entered. For the rights this
        // matters twice: a box that had kept B's first tick would be cleared again by this click.
        window.change(b, 1);
        b.click(window.button);
        EXPECT_THAT(messages.take(), ElementsAre(window.saved));
        // Unequal to what A left, so the success message was not shown for a write that changed
        // nothing.
        EXPECT_NE(query(window.stored), changed);
        for (Workstation* at : {&a, &b}) {
            // Closes the windows from the front one back until none is active, so the next record
            // starts on empty workspaces and its menu item does not meet a window that still holds
            // the last one.
            while (ChildForm* open = at->session.workspace->active())
                open->unload();
        }
    }
}

// The balance window holds its copy while the account is renamed in another window of the same
// workstation. Its save must pass and must store the new name beside the new balance of 1800.
TEST_P(StaleMasters, ARenameLeavesAnOpeningBalanceLoadedBeforeItToChange) {
    // The change writes the account's name as it stands, so the rename is no change of what it writes over.
    identified(b, "mnuPModifyBalance");
    b.fill({{"cmbMPartyName", alpha}, {"txtMBalance", "1800"}});
    b.choose("mnuPModifyPartyInfo");
    b.fill({{"cmbPartyName", alpha}, {"txtPartyName", "ALPHA MILLS LTD"}});
    b.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has modified successfully"));

    // Brings the balance window back by opening it directly. Going through the menu item would ask
    // for identification again and type into a window that is meant to stay as it was filled.
    b.session.window<parties::frmOpeningBalance>().open();
    b.click("cmdModifyBalance");
    EXPECT_THAT(messages.take(), ElementsAre("i: The modification process of opening balance has completed"));
    EXPECT_THAT(query("SELECT PartyName, PartyBalance FROM tblPartyBalance WHERE VoucherNo = 0 AND "
                      "PartyCode = '18-10-001'"),
                ElementsAre("ALPHA MILLS LTD|1800"));
}

class ClosedOpenings : public MasterRecords {};
ON_BOTH_ENGINES(ClosedOpenings);

// The stored date of the balance decides, not just the typed one. The row lies on 31 March, the
// books are closed to 30 April, and typing 1 May does not free it.
TEST_P(ClosedOpenings, AnOpeningBalanceBeforeTheClosingDateStaysWhateverDateIsTyped) {
    TestWriter::transaction(db, [&] {
        // The closing date is moved past the opening balance directly in the books, which puts the
        // row of 31 March into the closed time without any window taking part.
        saveClosingDate(db, {2026, 4, 30});
        db.execute("UPDATE tblPartyBalance SET VDate = ? WHERE VoucherNo = 0 AND PartyCode = '18-10-001'",
                   {QDate(2026, 3, 31)});
    });
    const QString closed = "Sorry, you enter wrong date because data has closed at this date";
    const QStringList before = contents(db);

    identified(clerk, "mnuPModifyBalance");
    clerk.fill({{"cmbMPartyName", alpha}, {"mskMDate", "01052026"}, {"txtMBalance", "5"}});
    clerk.click("cmdModifyBalance");
    EXPECT_THAT(messages.take(), ElementsAre(closed));

    clerk.choose("mnuPModifyPartyInfo");
    clerk.fill({{"cmbPartyName", alpha}, {"mskMDate", "01052026"}, {"txtMBalance", "5"}});
    clerk.click("cmdPartyModify");
    // In this window the identification is asked after the button is clicked, because the opening
    // balance is among the changes. The closing date is enforced even for an identified
    // administrator.
    clerk.type("administrator\nCHANGEME\n\n");
    EXPECT_THAT(messages.take(), ElementsAre(closed));
    EXPECT_EQ(contents(db), before);

    // What the closing date does not touch is still the clerk's to change, and the window says what it did.
    clerk.fill({{"cmbPartyName", alpha}, {"txtPartyAddress", "MALL ROAD"}});
    // Only the address is new, so no identification is typed and the closing date does not stand
    // in the way. The opening row is read afterwards to show that it was not written along.
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has modified successfully"));
    EXPECT_THAT(openingRow("18-10-001"), ElementsAre("2026-03-31|1500"));

    // An opening balance may lie on the closing date itself, and a row of 0 is no balance yet.
    TestWriter::transaction(db, [&] {
        db.execute("UPDATE tblPartyBalance SET VDate = ?, PartyDR = 800, PartyBalance = 800 "
                   "WHERE VoucherNo = 0 AND PartyCode = '18-10-002'",
                   {QDate(2026, 4, 30)});
    });
    addAccount("18-10-003", "GAMMA");
    // BETA TRADERS has 800 dated 30 April, exactly the closing date, and GAMMA has no balance.
    // Both must accept 900 on 30 April, so the limit shuts out earlier dates but not the day
    // itself.
    for (const auto& [name, code] :
         {std::pair{"BETA TRADERS", "18-10-002"}, std::pair{"GAMMA", "18-10-003"}}) {
        identified(clerk, "mnuPModifyBalance");
        clerk.fill({{"cmbMPartyName", name}, {"mskMDate", "30042026"}, {"txtMBalance", "900"}});
        clerk.click("cmdModifyBalance");
        EXPECT_THAT(messages.take(),
                    ElementsAre("i: The modification process of opening balance has completed"));
        EXPECT_THAT(openingRow(code), ElementsAre("2026-04-30|900"));
    }
}

class RightsReadAgain : public MasterRecords {};
ON_BOTH_ENGINES(RightsReadAgain);

// The session goes on believing that SARA is an administrator after the books say otherwise. Each
// save must therefore go by her stored type and rights, not by those she logged on with.
TEST_P(RightsReadAgain, AUserMadeCommonWhileLoggedOnChangesPasswordsAsACommonUser) {
    logOnAsSara(clerk);
    clerk.choose("mnuUChangePassword");
    // An administrator is not asked for the old password, so the box is disabled. It shows that
    // the window was opened under the administrator's rules before the rights change.
    EXPECT_FALSE(clerk.widget("txtOldPassword").isEnabled());
    clerk.fill(
        {{"txtUserName", "ADMINISTRATOR"}, {"txtNewPassword", "mine"}, {"txtConfirmPassword", "mine"}});

    // Made a common user and denied CHANGE PASSWORD by another administrator meanwhile.
    TestWriter::transaction(db, [&] {
        // Both changes go into one transaction: the type alone would still leave her the menu
        // item, and the denial alone would leave her an administrator.
        EXPECT_FALSE(updateUserType(db, {"SARA", commonUserType}).refused());
        EXPECT_FALSE(saveDeniedRights(db, "SARA", {"mnuUChangePassword"}).refused());
    });
    clerk.click("cmdChangePassword");
    EXPECT_THAT(messages.take(),
                ElementsAre("Your rights no longer allow this, so nothing has been written"));

    // Given CHANGE PASSWORD back, she is still a common user, who changes only her own, with the old one.
    TestWriter::transaction(db, [&] { EXPECT_FALSE(saveDeniedRights(db, "SARA", {}).refused()); });
    clerk.fill(
        {{"txtUserName", "ADMINISTRATOR"}, {"txtNewPassword", "mine"}, {"txtConfirmPassword", "mine"}});
    clerk.click("cmdChangePassword");
    EXPECT_THAT(messages.take(), ElementsAre("User name or old password is incorrect"));
    // The old password still opens the account, which proves that neither of the two clicks has
    // changed it.
    EXPECT_FALSE(identify(db, "ADMINISTRATOR", "CHANGEME").refused());
}

/// The commit of each write goes through and its answer is lost; the clerk, told that it may or may not have
/// been saved, presses the same button again.
class SavedMasters : public MasterRecords {
protected:
    // The message must leave the outcome open and tell the clerk to look. The caller needs the
    // window left as it was filled, because it presses the same button again.
    void pressLosingTheAnswer(const QString& button) {
        // False means that the click committed nothing, for instance because the entry was
        // refused. The test would then prove nothing about lost answers, so it stops here.
        ASSERT_TRUE(clerk.losingTheAnswer([&] { clerk.click(button); })) << "Nothing was written";
        // Drops messages that begin with a question mark, such as one answered with yes on the
        // way, so that just the notice of doubt is counted.
        const QStringList doubt = messages.take().filter(QRegularExpression("^[^?]"));
        ASSERT_EQ(doubt.size(), 1);
        EXPECT_TRUE(doubt[0].endsWith("may or may not have been saved, please look before you save it again"))
            << doubt[0].toStdString();
    }
};
INSTANTIATE_TEST_SUITE_P(, SavedMasters, testing::Values(db::Engine::Postgres),
                         testing::PrintToStringParamName());

// The entries run in this order on the same books and build on one another. Each is pressed once
// with the answer lost and once more normally, and the second press must report success without
// writing.
TEST_P(SavedMasters, PressingAgainAfterALostAnswerSaysItWasSavedAndWritesNothingMore) {
    const struct {
        const char* name;
        std::function<void()> enter;
        QString button;
        QString saved;
    } writes[] = {
        {"CREATE ACCOUNT",
         [&] {
             clerk.choose("mnuPPartyInfo");
             clerk.fill({{"mskPartyCode", "1810003"}, {"txtPartyName", "GAMMA"}, {"txtBalance", "0"}});
         },
         "cmdPartySave", "i: Party Info. has added successfully"},
        {"CARE OF",
         [&] {
             clerk.choose("mnuPPartyInfo");
             clerk.click("cmdAddCareOf");
             clerk.fill({{"txtName", "BILAL"}, {"txtDesignation", "MANAGER"}});
         },
         "cmdSave", "i: Care of person has created successfully"},
        {"MODIFY ACCOUNT",
         [&] {
             clerk.choose("mnuPModifyPartyInfo");
             clerk.fill({{"cmbPartyName", alpha}, {"txtPartyAddress", "MALL ROAD"}});
         },
         "cmdPartyModify", "i: Party Info. has modified successfully"},
        {"DEBIT/CREDIT ACCOUNT, delete",
         [&] {
             // Deleting comes before adding, since the account is already in the list when the
             // test starts. The next entry puts it back, and tblDBCR is checked for it at the end.
             clerk.choose("mnuPDebitCreditAccount");
             clerk.fill("mskPartyCode", "1810002");
         },
         "cmdDelete", "i: Account Code has deleted successfully"},
        {"DEBIT/CREDIT ACCOUNT, add",
         [&] {
             clerk.choose("mnuPDebitCreditAccount");
             clerk.fill("mskPartyCode", "1810002");
         },
         "cmdSave", "i: Account code has added in debited/credited list successfully"},
        {"OPENING BALANCE",
         [&] {
             clerk.choose("mnuPOpeningBalance");
             clerk.fill({{"cmbPartyName", "BETA TRADERS"}, {"mskDate", "01042026"}, {"txtBalance", "700"}});
         },
         "cmdOpeningBalance", "i: The process of opening balance has completed"},
        {"MODIFY BALANCE",
         [&] {
             identified(clerk, "mnuPModifyBalance");
             clerk.fill({{"cmbMPartyName", alpha}, {"mskMDate", "01042026"}, {"txtMBalance", "2000"}});
         },
         "cmdModifyBalance", "i: The modification process of opening balance has completed"},
        {"CREATE NEW USER",
         [&] {
             clerk.choose("mnuUNewUser");
             clerk.fill({{"txtNewUser", "ZARA"}, {"txtPassword", "zara"}});
         },
         "cmdNewUser", "i: Congradulation, new user has created"},
        {"CHANGE PASSWORD",
         [&] {
             clerk.choose("mnuUChangePassword");
             clerk.fill({{"txtUserName", "SARA"}, {"txtNewPassword", "new"}, {"txtConfirmPassword", "new"}});
         },
         "cmdChangePassword", "i: Password has changed successfully"},
        {"UPDATE USER",
         [&] {
             identified(clerk, "mnuUUpdateUser");
             clerk.fill("txtNewUser", "SARA");
             clerk.click("optCommonUser");
         },
         "cmdUpdateUser", "i: User has updated successfully"},
        {"USER RIGHTS", [&] { toggle(clerk, "mnuStock"); }, "cmdUpdateUser", "i: User rights updated"},
        {"CLOSING DATE",
         [&] {
             identified(clerk, "mnuUClosingDate");
             clerk.fill("mskDate", "31012026");
         },
         "cmdClosingOkay", "i: The process of end year closing date has completed"},
        {"END YEAR PROCESSING",
         [&] {
             identified(clerk, "mnuEndYearProcessing");
             clerk.fill({{"mskDateFrom", "01042026"}, {"mskDateTo", "31032027"}});
             // The answer is set before the button is clicked, since the question comes up during
             // the click.
             messages.answerYes();
         },
         "cmdProcess", "i: The process of end year has completed"},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        write.enter();
        pressLosingTheAnswer(write.button);
        // Read after the first press has committed, so its write is part of the baseline and any
        // difference below comes from the second press.
        const QStringList written = books(db);
        clerk.click(write.button);
        const QStringList said = messages.take();
        // Exactly one message, so a repeated question or an added warning fails as well. Only its
        // beginning is compared, which lets a window add further words after the usual text.
        EXPECT_TRUE(said.size() == 1 && said[0].startsWith(write.saved)) << said.join(" / ").toStdString();
        EXPECT_EQ(books(db), written) << "The second press wrote again";
    }
    // Checks the stored results once all entries have run, so that success was not merely
    // reported. The balances of 2000 and 700 must also have come through the end of the year.
    EXPECT_THAT(query("SELECT PartyName FROM tblPartyInfo WHERE PartyCode = '18-10-003'"),
                ElementsAre("GAMMA"));
    EXPECT_THAT(openingRow("18-10-001"), ElementsAre("2026-04-01|2000"));
    EXPECT_THAT(openingRow("18-10-002"), ElementsAre("2026-04-01|700"));
    EXPECT_THAT(query("SELECT PartyCode FROM tblDBCR WHERE PartyCode = '18-10-002'"),
                ElementsAre("18-10-002"));
    EXPECT_THAT(query("SELECT Name FROM tblCareOf"), ElementsAre("BILAL"));
    EXPECT_THAT(query("SELECT UserType FROM tblLogon WHERE UserName = 'ZARA'"), ElementsAre(commonUserType));
    EXPECT_THAT(query("SELECT ClosingDate FROM tblClosingDate"), ElementsAre("2026-01-31"));
}

} // namespace
} // namespace qorb::test
