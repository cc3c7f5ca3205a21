#pragma once

#include "core/user_book.h"
#include "platform/forms/arrangement.h"
#include "platform/forms/boxes.h"

namespace qorb {

/// The two boxes in which users say who they are.
struct CredentialBoxes {
    std::vector<Field> captioned() { return {{"USER NAME:", txtUserName}, {"PASSWORD:", txtPassword}}; }

    /// The identified user. A refusal is shown instead, and both boxes are emptied for the next attempt.
    std::optional<User> accept(const Outcome<User>& identification);

    TextBox txtUserName{"txtUserName", 50, UpperNoQuoteKey};
    PasswordBox txtPassword{"txtPassword"};
};

} // namespace qorb
