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
    const bool needsOldPassword = !loggedOnUser().isAdministrator();
    lblOldPassword.setEnabled(needsOldPassword);
    txtOldPassword.setEnabled(needsOldPassword);
    open();
    txtUserName.focus();
}

void frmUser::openForNewUser() {
    cmdNewUser.setEnabled(loggedOnUser().isAdministrator());
    openUserFrame("NEW USER", cmdNewUser);
}

void frmUser::openForUpdate() {
    openUserFrame("UPDATE USER", cmdUpdateUser);
}

void frmUser::openUserFrame(const QString& title, Button& action) {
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
    return {txtNewUser.trimmed(), optAdministrator.isChecked() ? administratorType : commonUserType};
}

bool frmUser::newPasswordsMatch() {
    if (txtNewPassword.text() == txtConfirmPassword.text())
        return true;
    clearAll({&txtNewPassword, &txtConfirmPassword});
    return refuse("The password you type do not match", txtNewPassword);
}

void frmUser::savePassword() {
    const User user = loggedOnUser();
    if (!user.isAdministrator() && !user.isCommonUser())
        return;
    if (refused(changePassword(db(), user,
                               {txtUserName.trimmed(), txtOldPassword.text(), txtNewPassword.text()})))
        return clearAll({&txtUserName, &txtOldPassword});
    inform("Password has changed successfully");
    clearAll({&txtUserName, &txtOldPassword, &txtNewPassword, &txtConfirmPassword});
}

void frmUser::saveNewUser() {
    if (!refused(createUser(db(), typedUser(), txtPassword.text())))
        inform("Congradulation, new user has created");
}

void frmUser::saveUserType() {
    const User typed = typedUser();
    session.gRightsUserName = typed.name;
    const Outcome<User> updated = updateUserType(db(), typed);
    if (refused(updated))
        return txtNewUser.clear();
    inform("User has updated successfully");

    auto& rights = session.window<frmUserRights>();
    rights.GetRules(updated->name);
    txtNewUser.clear();
    txtNewUser.focus();
    rights.open();
}

} // namespace qorb
