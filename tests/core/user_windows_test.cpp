/*
 * Works the windows for users, rights, passwords and the closing date as a clerk would, and checks
 * both what they say and what the database then holds. A guarded window is reached through a menu
 * item and an identification prompt; a save in the user window then leads on to the rights window.
 * The session's name and type are set directly, so a test can let them differ from the stored user
 * and see which of the two a write goes by. Refusals are mostly checked by comparing the whole
 * contents before and after. Taking the messages also empties their list, so each check sees just
 * what came since the last one.
 */
#include "core/closing_date_book.h"
#include "core/gate.h"
#include "core/user_book.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Besides ADMINISTRATOR, whose password is CHANGEME, the books of these tests have SARA, a common
// user whose password is her name in small letters.
class Users : public BooksTest {
protected:
    Users() { EXPECT_FALSE(createUser(db, {"SARA", commonUserType}, "sara").refused()); }

    // Sets the session alone, without the log-on window and without touching the stored user.
    void logOnAsSara() {
        clerk.session.gUserName = "SARA";
        clerk.session.gUserType = commonUserType;
    }

    // The first Enter after the password moves on to the button and the second presses it.
    void identifyAt(const QString& menuItem, const QString& nameAndPassword = "administrator\nCHANGEME") {
        clerk.choose(menuItem);
        clerk.type(nameAndPassword + "\n\n");
    }

    bool hasPassword(const QString& name, const QString& password) {
        return !identify(db, name, password).refused();
    }

    /// Through the identification and the user window, answering what they say.
    QStringList updateUser(const QString& name, const char* type,
                           const QString& administrator = "administrator\nCHANGEME") {
        identifyAt("mnuUUpdateUser", administrator);
        clerk.fill("txtNewUser", name);
        clerk.click(type == administratorType ? "optAdministrator" : "optCommonUser");
        clerk.click("cmdUpdateUser");
        return messages.take();
    }

    // Looks for the page that holds the box and clicks the middle of its tab, so that the page is
    // in view before the box itself is clicked.
    void showTabOf(const QString& box) {
        auto& tabs = dynamic_cast<QTabWidget&>(clerk.widget("tabMenu"));
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.widget(tab)->findChild<QCheckBox*>(box))
                QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(tab).center());
        }
    }

    /// In the rights window, with every other box ticked.
    QStringList saveRightsClearing(const QStringList& boxes) {
        // A click turns a box over, so all must be ticked first; a box already cleared by the
        // stored rights would otherwise be ticked by it. For the same reason a name must not stand
        // twice in the list.
        for (QCheckBox* box : clerk.widget("frmUserRights").findChildren<QCheckBox*>())
            box->setChecked(true);
        for (const QString& box : boxes) {
            showTabOf(box);
            clerk.click(box);
        }
        clerk.click("cmdUpdateUser");
        return messages.take();
    }

    // The rights denied to the user as the window shows them, whether loaded from the database or
    // changed since and not yet saved.
    QStringList clearedRights() {
        QStringList names;
        for (const QCheckBox* box : clerk.widget("frmUserRights").findChildren<QCheckBox*>()) {
            if (!box->isChecked())
                names << box->objectName();
        }
        return names;
    }
};
ON_BOTH_ENGINES(Users);

TEST_P(Users, EachWriteReadsTheTypeOfTheUserAsSpeltAtLogOn) {
    // Names that differ only in letter case are two users; the gate must not take the other one's type.
    for (const auto& [name, type] :
         {std::pair{"NADIA", administratorType}, std::pair{"nadia", commonUserType}})
        TestWriter::transaction(db, [&] { db.insert("tblLogon", {{"UserName", name}, {"UserType", type}}); });
    for (const auto& [name, type] :
         {std::pair{"NADIA", administratorType}, std::pair{"nadia", commonUserType}}) {
        clerk.session.gUserName = name;
        clerk.session.gUserType = type;
        // The write itself does nothing. What counts is the type the gate leaves in the session:
        // for nadia it must stay that of a common user, where the row of NADIA would make her an
        // administrator.
        EXPECT_FALSE(Gate::write(clerk.session, {}, [] {}).refused());
        EXPECT_EQ(clerk.session.gUserType, QString(type)) << name;
    }
}

TEST_P(Users, ANewUserIsStoredWithAHashOfAnyPassword) {
    clerk.press(Qt::Key_N, Qt::ControlModifier);
    // Of "a li2" the name box keeps ALI, without the blank and the digit, while the password keeps
    // its blank, quote and signs. The Space at the end picks the administrator option, as the
    // stored type shows.
    clerk.type("a li2\nO'Neil; ü%\n\n ");
    clerk.photograph("frmUser-new");
    failEachStatementOf([&] { clerk.click("cmdNewUser"); });

    EXPECT_THAT(messages.take(), ElementsAre("i: Congradulation, new user has created"));
    // Only the first ten characters, "$argon2id$", can be compared: the rest holds a random salt
    // and differs for each hash.
    EXPECT_THAT(query("SELECT UserType, SUBSTR(Password, 1, 10) FROM tblLogon WHERE UserName = 'ALI'"),
                ElementsAre("ADMINISTRATOR|$argon2id$"));
    EXPECT_TRUE(hasPassword("ALI", "O'Neil; ü%"));
}

TEST_P(Users, ARefusedUserIsNotCreated) {
    // The name is asked for before the password, as the first case shows, where both are missing.
    // In the third, "sara" is taken as SARA, who exists already.
    const struct {
        QString name, password, message, focus;
    } cases[] = {
        {"", "", "User name is missing", "txtNewUser"},
        {"ALI", "", "Password is missing", "txtPassword"},
        {"sara", "x", "User name already exist, Duplication is not allowed", "txtNewUser"},
    };
    const QStringList before = contents(db);
    clerk.choose("mnuUNewUser");
    for (const auto& refused : cases) {
        clerk.fill({{"txtNewUser", refused.name}, {"txtPassword", refused.password}});
        clerk.click("cmdNewUser");
        EXPECT_THAT(messages.take(), ElementsAre(refused.message));
        // The focus goes to the box that has to be corrected.
        EXPECT_EQ(clerk.focused(), refused.focus);
    }
    EXPECT_EQ(contents(db), before);

    logOnAsSara();
    clerk.choose("mnuUNewUser");
    // A common user can open the window, but its button is dead.
    EXPECT_FALSE(clerk.widget("cmdNewUser").isEnabled());
}

TEST_P(Users, AnAdministratorChangesAnyPasswordWithoutTheOldOne) {
    clerk.choose("mnuUChangePassword");
    // For an administrator, Enter goes from the name straight to the new password, so the text has
    // no line for an old one. The refusal is worded as for a common user all the same.
    clerk.type("nobody\nnew\nnew\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("User name or old password is incorrect"));

    clerk.type("sara\nIt's new\nIt's new\n");
    clerk.photograph("frmUser-password");
    failEachStatementOf([&] { clerk.click("cmdChangePassword"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Password has changed successfully"));
    EXPECT_TRUE(hasPassword("SARA", "It's new"));
    // The change must reach the named user and not the administrator who makes it.
    EXPECT_TRUE(hasPassword("ADMINISTRATOR", "CHANGEME"));
    // Success empties the boxes, so no password is left standing in the window.
    EXPECT_EQ(clerk.text("txtUserName") + clerk.text("txtNewPassword") + clerk.text("txtConfirmPassword"),
              "");
}

TEST_P(Users, CommonUsersChangeOnlyTheirOwnPasswordAndNeedTheOldOne) {
    const QString incorrect = "User name or old password is incorrect";
    // Each case has one fault. The second differs from "new" in letter case alone. The third gives
    // the right password of ADMINISTRATOR and is still refused, since a common user may change no
    // one's but her own. The fourth has the old password in the wrong case, and there the focus
    // goes to that box and not to the name.
    const struct {
        QString name, old, confirmation, message, focus;
    } cases[] = {
        {"", "sara", "new", "User name is missing", "txtUserName"},
        {"SARA", "sara", "NEW", "The password you type do not match", "txtNewPassword"},
        {"ADMINISTRATOR", "CHANGEME", "new", incorrect, "txtUserName"},
        {"SARA", "SARA", "new", incorrect, "txtOldPassword"},
    };
    logOnAsSara();
    const QStringList before = contents(db);
    clerk.choose("mnuUChangePassword");
    for (const auto& refused : cases) {
        clerk.fill({{"txtUserName", refused.name},
                    {"txtOldPassword", refused.old},
                    {"txtNewPassword", "new"},
                    {"txtConfirmPassword", refused.confirmation}});
        clerk.click("cmdChangePassword");
        EXPECT_THAT(messages.take(), ElementsAre(refused.message));
        EXPECT_EQ(clerk.focused(), refused.focus);
        EXPECT_EQ(clerk.text(refused.focus), "");
    }
    EXPECT_EQ(contents(db), before);

    // The two boxes for the new password are not filled again: a refusal empties only the box at
    // fault, so they still hold "new" from the last case.
    clerk.fill({{"txtUserName", "SARA"}, {"txtOldPassword", "sara"}});
    clerk.click("cmdChangePassword");
    EXPECT_THAT(messages.take(), ElementsAre("i: Password has changed successfully"));
    EXPECT_TRUE(hasPassword("SARA", "new"));
}

TEST_P(Users, NoAdministratorSetsAPasswordOrMakesAUserBeyondHisOwnRights) {
    // KHAN may neither update users nor set the closing date; GUL lacks only the closing date.
    // ADMINISTRATOR, with no denied rights, may therefore do more than either of them.
    for (const auto& [name, denied] : {std::pair{"KHAN", QStringList{"mnuUUpdateUser", "mnuUClosingDate"}},
                                       std::pair{"GUL", QStringList{"mnuUClosingDate"}}}) {
        ASSERT_FALSE(createUser(db, {name, administratorType}, QString(name).toLower()).refused());
        ASSERT_FALSE(saveDeniedRights(db, name, denied).refused());
    }
    // Takes the type separately from the name, so that the session can claim an administrator
    // where the database has a common user, as it does for SARA.
    const auto logOnAs = [&](const QString& name, const char* type) {
        clerk.session.gUserName = name;
        clerk.session.gUserType = type;
    };
    // KHAN is stopped because he may not update users at all. GUL may, but with the password of
    // ADMINISTRATOR he could reach the closing date, which is denied to him. SARA is judged by her
    // stored type and fares like any common user who names someone else.
    const struct {
        QString user, target, message;
    } refusals[] = {
        {"KHAN", "SARA", "Only an administrator who may update users sets another user's password"},
        {"GUL", "ADMINISTRATOR",
         "ADMINISTRATOR may use CLOSING DATE, which you may not, so only he changes his password"},
        // An administrator no longer, whatever his log-on said.
        {"SARA", "ADMINISTRATOR", "User name or old password is incorrect"},
    };
    const QStringList before = contents(db);
    for (const auto& [user, target, message] : refusals) {
        logOnAs(user, administratorType);
        clerk.choose("mnuUChangePassword");
        clerk.fill({{"txtUserName", target}, {"txtNewPassword", "new"}, {"txtConfirmPassword", "new"}});
        clerk.click("cmdChangePassword");
        EXPECT_THAT(messages.take(), ElementsAre(message));
        EXPECT_EQ(clerk.focused(), "txtUserName");
    }
    EXPECT_EQ(contents(db), before);

    // GUL may set the password of who may do no more than he.
    logOnAs("GUL", administratorType);
    clerk.fill({{"txtUserName", "sara"}, {"txtNewPassword", "new"}, {"txtConfirmPassword", "new"}});
    clerk.click("cmdChangePassword");
    EXPECT_THAT(messages.take(), ElementsAre("i: Password has changed successfully"));
    EXPECT_TRUE(hasPassword("SARA", "new"));

    // The user he makes may not do what he may not, and a common user with an administrator's type in his
    // session makes nobody.
    clerk.choose("mnuUNewUser");
    clerk.fill({{"txtNewUser", "gulb"}, {"txtPassword", "gulb"}});
    clerk.click("optAdministrator");
    clerk.click("cmdNewUser");
    EXPECT_THAT(messages.take(), ElementsAre("i: Congradulation, new user has created"));
    // GULB is made an administrator but takes over the right that GUL lacks; otherwise GUL could
    // log on as him and set the closing date.
    EXPECT_THAT(deniedRights(db, "GULB"), ElementsAre("mnuUClosingDate"));
    logOnAs("SARA", administratorType);
    clerk.choose("mnuUNewUser");
    clerk.fill({{"txtNewUser", "saraa"}, {"txtPassword", "x"}});
    clerk.click("cmdNewUser");
    EXPECT_THAT(messages.take(), ElementsAre("Only an administrator who may create users makes a new one"));
    // The refused name cannot log on, so no user was stored before the message came.
    EXPECT_TRUE(identify(db, "SARAA", "x").refused());
}

TEST_P(Users, AnUpdatedUsersRightsAreShownAndSavedInTheirStoredOrder) {
    identifyAt("mnuUUpdateUser");
    // The last character, a Space, picks the administrator option for SARA, who was a common user
    // until now.
    clerk.type("sara\n\n ");
    clerk.photograph("frmUser-update");
    failEachStatementOf([&] { clerk.click("cmdUpdateUser"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: User has updated successfully"));
    EXPECT_THAT(query("SELECT UserType FROM tblLogon WHERE UserName = 'SARA'"), ElementsAre("ADMINISTRATOR"));
    ASSERT_EQ(clerk.activeWindow(), "frmUserRights");
    EXPECT_EQ(clerk.widget("frmUserRights").findChildren<QCheckBox*>().size(), 92);

    clerk.type("\n\n"); // Enter passes the boxes, which Tab and Space work, to the button
    EXPECT_THAT(messages.take(), ElementsAre("i: User rights updated"));
    // With no box cleared a row is still written, with an empty list.
    EXPECT_THAT(query("SELECT UserName, Menu FROM tblUserRights"), ElementsAre("SARA|"));

    // Tab reaches the boxes, which Enter passed over, and the Space clears mnuAccount, as the
    // rights saved below show.
    clerk.type("\t\t\t ");
    clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Right on the tab bar turns to the next page, so each of the seven is photographed once.
    for (int tab = 1; tab <= 7; ++tab) {
        clerk.photograph(QString("frmUserRights-%1").arg(tab));
        clerk.press(Qt::Key_Right);
    }
    clerk.click("mnuUBackUp");
    failEachStatementOf([&] { clerk.click("cmdUpdateUser"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: User rights updated"));
    // mnuAccount was cleared first and mnuUBackUp after it, yet they are stored the other way
    // round: the order of the list is fixed and not that of the clicks. The second save replaces
    // the row of the first.
    EXPECT_THAT(query("SELECT UserName, Menu FROM tblUserRights"), ElementsAre("SARA|mnuUBackUp,mnuAccount"));
}

TEST_P(Users, RightsAreNeverSavedUnderAnotherUsersName) {
    ASSERT_FALSE(saveDeniedRights(db, "SARA", {"mnuStock"}).refused());
    identifyAt("mnuUUpdateUser");
    clerk.type("sara\n\n\n\n");
    EXPECT_THAT(clearedRights(), ElementsAre("mnuStock"));

    identifyAt("mnuUUpdateUser");
    clerk.type("administrator\n\n \n\n");
    // The window showed SARA's rights a moment ago; none of her cleared boxes may remain for the
    // next user.
    EXPECT_THAT(clearedRights(), IsEmpty());
    // This box stays cleared but unsaved while the user window is opened again and refuses a name.
    // The save below must still go to ADMINISTRATOR, whose rights are on show, and not to
    // "nobody".
    clerk.click("mnuAccount");
    // Drops the messages of the steps so far, so that the next check sees only the refusal.
    messages.take();

    identifyAt("mnuUUpdateUser");
    clerk.type("nobody\n\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("Invalid user name or password"));
    EXPECT_EQ(clerk.focused(), "txtNewUser");
    clerk.click("cmdCancel1");
    // Both windows have a button of this name. With the user window cancelled, the click reaches
    // the one in the rights window.
    clerk.click("cmdUpdateUser");
    EXPECT_THAT(messages.take(), ElementsAre("i: User rights updated"));
    EXPECT_THAT(query("SELECT UserName, Menu FROM tblUserRights ORDER BY UserName"),
                ElementsAre("ADMINISTRATOR|mnuAccount", "SARA|mnuStock"));
}

TEST_P(Users, TheLastAdministratorWhoManagesUsersStaysOne) {
    const QString lastOne = "Sorry, this is the only administrator who can manage users, so ";
    const QString demoted = lastOne + "it can not become a common user";
    const QString restricted = lastOne + "UTILITIES, CREATE NEW USER and UPDATE USER must stay ticked";
    const QStringList before = contents(db);
    EXPECT_THAT(updateUser("administrator", commonUserType), ElementsAre(demoted));
    EXPECT_EQ(clerk.activeWindow(), "frmUser");
    // Saving the last administrator as what he already is changes nothing and is allowed; it is
    // also the way to his rights window.
    EXPECT_THAT(updateUser("administrator", administratorType),
                ElementsAre("i: User has updated successfully"));
    ASSERT_EQ(clerk.activeWindow(), "frmUserRights");
    // Each of the three items is needed to manage users, so clearing any one of them is refused.
    // mnuUBackUp could be cleared by itself; it goes along to show that a refused list is not
    // saved in part.
    for (const char* item : {"mnuUtilities", "mnuUNewUser", "mnuUUpdateUser"})
        EXPECT_THAT(saveRightsClearing({item, "mnuUBackUp"}), ElementsAre(restricted)) << item;
    EXPECT_EQ(contents(db), before);

    // A second administrator counts only while he can manage the users himself.
    EXPECT_THAT(updateUser("sara", administratorType), testing::SizeIs(1));
    // SARA is an administrator now but cannot create users, so ADMINISTRATOR is still the only one
    // who counts and his demotion is refused.
    EXPECT_THAT(saveRightsClearing({"mnuUNewUser"}), ElementsAre("i: User rights updated"));
    EXPECT_THAT(updateUser("administrator", commonUserType), ElementsAre(demoted));
    EXPECT_THAT(updateUser("sara", administratorType), testing::SizeIs(1));
    // All other boxes are ticked again here, mnuUNewUser among them. Changing passwords is not one
    // of the three items needed, so SARA now counts and ADMINISTRATOR can be demoted.
    EXPECT_THAT(saveRightsClearing({"mnuUChangePassword"}), ElementsAre("i: User rights updated"));
    EXPECT_THAT(updateUser("administrator", commonUserType), ElementsAre("i: User has updated successfully"));
    // The same item was refused to him above. He is no administrator any more, so nothing depends
    // on his keeping it.
    EXPECT_THAT(saveRightsClearing({"mnuUtilities"}), ElementsAre("i: User rights updated"));
    // ADMINISTRATOR, who is logged on, may no longer update users: his next write is refused.
    EXPECT_THAT(updateUser("sara", commonUserType, "sara\nsara"),
                ElementsAre("Your rights no longer allow this, so nothing has been written"));
    // With SARA in the session the write gets past the check of her rights and meets the rule
    // itself: she is now the last one and cannot demote herself.
    clerk.session.gUserName = "SARA";
    EXPECT_THAT(updateUser("sara", commonUserType, "sara\nsara"), ElementsAre(demoted));
    EXPECT_THAT(query("SELECT UserName, UserType FROM tblLogon ORDER BY UserName"),
                ElementsAre("ADMINISTRATOR|COMMON USER", "SARA|ADMINISTRATOR"));
}

TEST_P(Users, EveryReadAndWriteOfAUserGoesByTheNameAsSpelled) {
    // Now two users differ only in letter case, each with a password and a denied right of her
    // own. The windows turn what is typed into capitals, so they reach SARA; sara is reached here
    // by direct calls.
    ASSERT_FALSE(createUser(db, {"sara", administratorType}, "small").refused());
    ASSERT_FALSE(saveDeniedRights(db, "sara", {"mnuStock"}).refused());
    ASSERT_FALSE(saveDeniedRights(db, "SARA", {"mnuTitle"}).refused());
    // Keeps the lines of the contents that name sara in small letters; the match heeds letter
    // case, so those of SARA drop out.
    const auto smallSara = [&] { return contents(db).filter(QRegularExpression(": sara\\b|\\|sara$")); };
    const QStringList before = smallSara();
    // Makes sure that the filter finds both the user and her rights. If it found nothing, the
    // comparison further down would hold whatever happened.
    ASSERT_THAT(before, testing::SizeIs(2));

    clerk.choose("mnuUChangePassword");
    clerk.type("sara\nnew\nnew\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Password has changed successfully"));
    EXPECT_TRUE(hasPassword("SARA", "new"));
    EXPECT_TRUE(hasPassword("sara", "small"));

    EXPECT_THAT(updateUser("sara", administratorType), ElementsAre("i: User has updated successfully"));
    // mnuTitle is the right denied to SARA; mnuStock here would mean that the list of sara had
    // been read.
    EXPECT_THAT(clearedRights(), ElementsAre("mnuTitle"));
    EXPECT_THAT(saveRightsClearing({"mnuTitle", "mnuUBackUp"}), ElementsAre("i: User rights updated"));
    EXPECT_THAT(deniedRights(db, "SARA"), ElementsAre("mnuUBackUp", "mnuTitle"));
    EXPECT_EQ(smallSara(), before);
    EXPECT_EQ(identify(db, "sara", "small")->name, "sara");

    // A list under another spelling counts only for the user whom that spelling would log on.
    db.execute("DELETE FROM tblUserRights WHERE Menu = 'mnuUBackUp,mnuTitle'");
    // The list of sara is still there, but that spelling logs on sara herself, so it does not
    // count for SARA.
    EXPECT_THAT(deniedRights(db, "SARA"), IsEmpty());
    ASSERT_FALSE(createUser(db, {"zara", commonUserType}, "z").refused());
    // There is no user ZARA, so that name would log on zara, and the list stored under it counts
    // for her.
    db.insert("tblUserRights", {{"UserName", "ZARA"}, {"Menu", "mnuStock"}});
    EXPECT_THAT(deniedRights(db, "zara"), ElementsAre("mnuStock"));
}

TEST_P(Users, ThePromptOpensAGuardedWindowOnlyForAnAdministrator) {
    const struct {
        QString menuItem, title, okay, window, focus;
    } operations[] = {
        {"mnuPModifyBalance", "MODIFY BALANCE", "cmdBalanceOkay", "frmOpeningBalance", "cmbMPartyName"},
        {"mnuUClosingDate", "CLOSING DATE", "cmdClosingOkay", "frmClosingDate", "mskDate"},
        {"mnuUUpdateUser", "UPDATE USER", "cmdUpdateUserOkay", "frmUser", "txtNewUser"},
    };
    logOnAsSara();
    for (const auto& operation : operations) {
        clerk.choose("mnuEndYearProcessing"); // whose laxer rule must not linger in the open prompt
        clerk.choose(operation.menuItem);
        EXPECT_EQ(clerk.text("lblRestore"), operation.title);
        // A common user with her right password, an administrator with his password in the wrong
        // case, and an unknown name. All three get the same message, which does not tell what was
        // wrong.
        for (const char* attempt : {"sara\nsara\n\n", "administrator\nchangeme\n\n", "nobody\n\n\n"}) {
            clerk.type(attempt);
            EXPECT_THAT(messages.take(), ElementsAre("Invalid user name or password"));
            EXPECT_EQ(clerk.text("txtUserName") + clerk.text("txtPassword"), "");
        }
        clerk.type("administrator\nCHANGEME\n");
        // One Enter after the password only moves to the button, which leaves the filled prompt to
        // be photographed before the second Enter presses it.
        EXPECT_EQ(clerk.focused(), operation.okay);
        clerk.photograph("frmIdentification-" + operation.menuItem);
        clerk.type("\n");
        EXPECT_EQ(clerk.activeWindow(), operation.window);
        EXPECT_EQ(clerk.focused(), operation.focus);
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_EQ(clerk.activeWindow(), "");
    }
    // Identifying opens the one window and does not log anyone on: the session is still SARA's.
    EXPECT_EQ(clerk.session.gUserName + '|' + clerk.session.gUserType, "SARA|COMMON USER");
}

TEST_P(Users, ThePromptRefusesAnAdministratorWhomHisOwnRightsDenyTheOperation) {
    // KHAN is denied the items themselves, NOOR the menus above them.
    for (const auto& [name, denied] : {std::pair{"KHAN", QStringList{"mnuUUpdateUser", "mnuUClosingDate",
                                                                     "mnuPModifyBalance", "mnuUNewUser"}},
                                       std::pair{"NOOR", QStringList{"mnuAccount", "mnuUtilities"}}}) {
        ASSERT_FALSE(createUser(db, {name, administratorType}, QString(name).toLower()).refused());
        ASSERT_FALSE(saveDeniedRights(db, name, denied).refused());
    }
    logOnAsSara();
    for (const char* menuItem : {"mnuPModifyBalance", "mnuUClosingDate", "mnuUUpdateUser"}) {
        for (const char* administrator : {"khan\nkhan\n\n", "noor\nnoor\n\n"}) {
            clerk.choose(menuItem);
            clerk.type(administrator);
            EXPECT_THAT(messages.take(), ElementsAre("Invalid user name or password")) << menuItem;
            // The prompt stays open after a refusal.
            EXPECT_EQ(clerk.activeWindow(), "frmIdentification") << menuItem;
        }
        // The same prompt, after two refusals, still lets in an administrator who has the right.
        // This shows that the denied rights were the reason and not the menu item.
        clerk.type("administrator\nCHANGEME\n\n");
        EXPECT_NE(clerk.activeWindow(), "frmIdentification") << menuItem;
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
    }
    // The end of the year asks only who is there.
    clerk.choose("mnuEndYearProcessing");
    clerk.type("noor\nnoor\n\n");
    EXPECT_EQ(clerk.activeWindow(), "frmEndYearProcessing");
}

TEST_P(Users, AnyUserPassesThePromptForTheEndOfYear) {
    // SARA, a common user, may pass here, though not at the guarded windows. Her password is still
    // checked.
    clerk.choose("mnuEndYearProcessing");
    clerk.type("sara\nwrong\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("Invalid user name or password"));
    clerk.type("sara\nsara\n\n");
    EXPECT_EQ(clerk.activeWindow(), "frmEndYearProcessing");
}

TEST_P(Users, ANewClosingDateHoldsAtOnce) {
    identifyAt("mnuUClosingDate");
    EXPECT_EQ(clerk.text("mskDate"), "01/01/2000");
    clerk.photograph("frmClosingDate");
    // April has 30 days, and 2100 is no leap year, being divisible by 100 but not by 400. Both
    // dates fill the mask, so only a check of the calendar can refuse them.
    for (const char* impossible : {"31042021", "29022100"}) {
        clerk.fill("mskDate", impossible);
        clerk.click("cmdClosingOkay");
        EXPECT_THAT(messages.take(), ElementsAre("Wrong date, please enter correct date"));
        EXPECT_EQ(clerk.focused(), "mskDate");
    }

    clerk.type("05032021");
    failEachStatementOf([&] { clerk.click("cmdClosingOkay"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: The process of end year closing date has completed"));
    // The closing date itself is closed and the day after it is the first open one.
    EXPECT_TRUE(checkAfterClosing(db, QDate(2021, 3, 5)).refused());
    EXPECT_FALSE(checkAfterClosing(db, QDate(2021, 3, 6)).refused());

    db.execute("DELETE FROM tblClosingDate");
    identifyAt("mnuUClosingDate");
    // With no date stored the window opens on the empty mask, and saving must add a row where
    // before there was one to change.
    EXPECT_EQ(clerk.text("mskDate"), "__/__/____");
    clerk.type("30062021\n\n");
    messages.take();
    EXPECT_THAT(query("SELECT ClosingDate FROM tblClosingDate"), ElementsAre("2021-06-30"));
}

} // namespace
} // namespace qorb::test
