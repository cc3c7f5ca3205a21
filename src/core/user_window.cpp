/*
 * Runs one window in three roles: changing a password, creating a user and updating a user's type.
 * Each open function shows one of the two frames and sets its controls for the role. The save
 * functions gather what was typed and call the user book inside write(), which names the menu item
 * concerned. The book's functions decide whether the change is allowed, and an updated type leads
 * on to the rights window.
 */
#include "core/user_window.h"

#include "core/rights_window.h"

namespace qorb {

frmUser::frmUser(Session& session) : ChildWindow(session, "frmUser", "USER ACCOUNTS") {
    setMinimizedCaption("USER ACCOUNTS");
    setUpPasswordFrame();
    setUpUserFrame();
}

void frmUser::setUpPasswordFrame() {
    FrameChangePassword.setContent(column({
        panel("Frame2", fields({
                            {"USER NAME:", txtUserName},
                            {lblOldPassword, txtOldPassword},
                            {"NEW PASSWORD:", txtNewPassword},
                            {"CONFIRM PASSWORD:", txtConfirmPassword},
                        })),
        panel("frButton1", buttons({cmdChangePassword, cmdCancel})),
    }));

    cmdChangePassword.onClick(
        {filled(txtUserName, "User name is missing"), [this] { return newPasswordsMatch(); }},
        [this] { savePassword(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmUser::setUpUserFrame() {
    FrameNewUser.setContent(column({
        panel("Frame4", column({
                            fields({{lblUserName, txtNewUser}, {lblPassword, txtPassword}}),
                            options({optCommonUser, optAdministrator}, 2),
                        })),
        panel("frButton", buttons({cmdNewUser, cmdUpdateUser, cmdCancel1})),
    }));

    optCommonUser.onKey(Qt::Key_Return, [this] { optAdministrator.focus(); });
    cmdNewUser.onClick([this] { saveNewUser(); });
    cmdUpdateUser.onClick([this] { saveUserType(); });
    cmdCancel1.onClick([this] { unload(); });
}

void frmUser::openForPasswordChange() {
    showOnly(FrameChangePassword);
    setWindowTitle("CHANGE PASSWORD");
    // changePassword() asks for the old password only from a user who is not an administrator, so
    // the box is disabled for the others.
    const bool needsOldPassword = !loggedOnUser().isAdministrator();
    lblOldPassword.setEnabled(needsOldPassword);
    txtOldPassword.setEnabled(needsOldPassword);
    open();
    txtUserName.focus();
}

void frmUser::openForNewUser() {
    // This only guards the button; createUser() checks the creator's stored type and rights again
    // at the write.
    cmdNewUser.setEnabled(loggedOnUser().isAdministrator());
    openUserFrame("NEW USER", cmdNewUser);
}

void frmUser::openForUpdate() {
    openUserFrame("UPDATE USER", cmdUpdateUser);
}

void frmUser::openUserFrame(const QString& title, Button& action) {
    // Compares addresses, so the button object that the caller passes selects the role.
    const bool isNew = &action == &cmdNewUser;
    showOnly(FrameNewUser);
    FrameNewUser.setTitle(title);
    setWindowTitle(title);
    cmdNewUser.setVisible(isNew);
    cmdUpdateUser.setVisible(!isNew);
    lblPassword.setEnabled(isNew);
    txtPassword.setEnabled(isNew);
    open();
    txtNewUser.focus();
}

User frmUser::typedUser() const {
    // The type is always one of the two constants, since an unticked administrator option means a
    // common user.
    return {txtNewUser.trimmed(), optAdministrator.isChecked() ? administratorType : commonUserType};
}

bool frmUser::newPasswordsMatch() {
    if (txtNewPassword.text() == txtConfirmPassword.text())
        return true;
    // Both boxes are emptied, because either of them may hold the mistyped password.
    clearAll({&txtNewPassword, &txtConfirmPassword});
    return refuse("The password you type do not match", txtNewPassword);
}

void frmUser::savePassword() {
    // A session whose type is neither of the two known ones writes nothing and gets no message.
    if (const User user = loggedOnUser(); !user.isAdministrator() && !user.isCommonUser())
        return;
    // The name is trimmed but the passwords are not, so a space at either end of a password
    // counts.
    const PasswordChange change{txtUserName.trimmed(), txtOldPassword.text(), txtNewPassword.text()};
    const bool changed = write(
        {.menuItem = "mnuUChangePassword"},
        // Who he is now, as the write has read him again: an administrator made a common user since he
        // logged on changes only his own password.
        [&] { return changePassword(db(), loggedOnUser(), change, session.menu); },
        [this] {
            inform("Password has changed successfully");
            clearAll({&txtUserName, &txtOldPassword, &txtNewPassword, &txtConfirmPassword});
        });
    // After a failed change the new password and its confirmation stay, so only the name and the
    // old password need typing again.
    if (!changed)
        clearAll({&txtUserName, &txtOldPassword});
}

void frmUser::saveNewUser() {
    const Outcome<NewUser> user = newUser(typedUser(), txtPassword.text());
    // Must return before the write, which dereferences the outcome.
    if (refused(user))
        return;
    write(
        {.menuItem = "mnuUNewUser"}, [&] { return createUser(db(), loggedOnUser(), *user, session.menu); },
        [this] { inform("Congradulation, new user has created"); });
}

void frmUser::saveUserType() {
    const User typed = typedUser();
    session.gRightsUserName = typed.name;
    const bool updated = write(
        {.menuItem = "mnuUUpdateUser"}, [&] { return updateUserType(db(), typed); },
        [this](const User& user) { goToRights(user); });
    if (!updated)
        txtNewUser.clear();
}

void frmUser::goToRights(const User& user) {
    inform("User has updated successfully");
    auto& rights = session.window<frmUserRights>();
    // The name is the stored spelling that updateUserType() returned, which may differ in letter
    // case from the typed one. The rules are fetched before the window opens.
    rights.GetRules(user.name);
    txtNewUser.clear();
    txtNewUser.focus();
    rights.open();
}

} // namespace qorb
