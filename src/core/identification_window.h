#pragma once

#include "core/child_window.h"
#include "core/credential_boxes.h"

namespace qorb {

enum class GuardedOperation { ModifyBalance, ClosingDate, EndOfYear, UpdateUser };

/// Asks for a name and a password before a risky operation. They need not be the logged-on user's, and who
/// is logged on does not change.
class frmIdentification : public ChildWindow {
public:
    explicit frmIdentification(Session& session);

    /// `openGuardedWindow` runs once somebody has identified who is cleared for the operation.
    void ask(GuardedOperation operation, Reaction openGuardedWindow);

private:
    struct Guard {
        QString title;
        QString warning;
        Button* okay;
        /// What an administrator must be allowed to use to pass; without one any user passes.
        const char* menuItem = nullptr;
    };

    Guard guardOf(GuardedOperation operation);
    std::array<Button*, 4> okayButtons();
    void check();

    Frame& frOuterRestore = addFrame({}, {"frOuterRestore", "frRestore", "lblRestore"});
    Label lblWarning{"lblWarning"};
    CredentialBoxes m_credentials;
    Button cmdEndYearClosing{"cmdEndYearClosing", Picture::Okay};
    Button cmdBalanceOkay{"cmdBalanceOkay", Picture::Okay};
    Button cmdClosingOkay{"cmdClosingOkay", Picture::Okay};
    Button cmdUpdateUserOkay{"cmdUpdateUserOkay", Picture::Okay};
    Button cmdCancel{"cmdCancel", Picture::Cancel};

    GuardedOperation m_operation = GuardedOperation::UpdateUser;
    Reaction m_openGuardedWindow;
};

} // namespace qorb
