/*
 * Declares the user accounts window, whose two frames share one form: one for passwords, the other
 * for both creating and updating users. The caller picks the role through one of the three open
 * functions, and the private functions then save what the boxes of that frame hold.
 */
#pragma once

#include "core/child_window.h"
#include "core/user_book.h"

namespace qorb {

/// Changes a password, creates a user, or changes a user's type and goes on to the rights.
class frmUser : public ChildWindow {
public:
    explicit frmUser(Session& session);

    void openForPasswordChange();
    void openForNewUser();
    /// Only for an administrator who has just identified.
    void openForUpdate();

private:
    void setUpPasswordFrame();
    void setUpUserFrame();
    void openUserFrame(const QString& title, Button& action);

    // Built from the session at each call, so a changed name or type is seen the next time it is
    // asked for.
    User loggedOnUser() const { return {session.gUserName, session.gUserType}; }
    User typedUser() const;
    bool newPasswordsMatch();
    void savePassword();
    void saveNewUser();
    void saveUserType();
    /// Once the type is saved.
    void goToRights(const User& user);

    /// User names are made of letters.
    struct NameBox : TextBox {
        // The name given to holds() is the same field name that refusals from the user book carry
        // for a wrong user.
        explicit NameBox(const QString& name) : TextBox(name, 50, LettersUpperKey) { holds("UserName"); }
    };

    // A reference to what addFrame() returns, so it must be bound before setUpPasswordFrame()
    // fills it.
    Frame& FrameChangePassword =
        addFrame("PASSWORD", {"FrameChangePassword", "frChangePassword", "lblChangePassword"});
    NameBox txtUserName{"txtUserName"};
    Label lblOldPassword{"lblOldPassword", "OLD PASSWORD:"};
    PasswordBox txtOldPassword{"txtOldPassword"};
    PasswordBox txtNewPassword{"txtNewPassword"};
    PasswordBox txtConfirmPassword{"txtConfirmPassword"};
    Button cmdChangePassword{"cmdChangePassword", Picture::Modify, "CHANGE"};
    Button cmdCancel{"cmdCancel", Picture::Cancel};

    Frame& FrameNewUser = addFrame("NEW USER", {"FrameNewUser", "frNewUser", "lblNewUser"});
    Label lblUserName{"lblUserName", "USER NAME:"};
    NameBox txtNewUser{"txtNewUser"};
    Label lblPassword{"lblPassword", "PASSWORD:"};
    PasswordBox txtPassword{"txtPassword"};
    OptionButton optCommonUser{"optCommonUser", commonUserType, true};
    OptionButton optAdministrator{"optAdministrator", administratorType};
    Button cmdNewUser{"cmdNewUser", Picture::AddParty, "CREATE"};
    // Shares its frame with cmdNewUser; openUserFrame() shows one of the two and hides the other.
    Button cmdUpdateUser{"cmdUpdateUser", Picture::Modify, "UPDATE"};
    Button cmdCancel1{"cmdCancel1", Picture::Cancel};
};

} // namespace qorb
