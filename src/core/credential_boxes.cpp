/*
 * Passes on an identified user; a refusal is shown through the user name box's form before both
 * boxes are emptied.
 */
#include "core/credential_boxes.h"

#include "platform/forms/form.h"

namespace qorb {

std::optional<User> CredentialBoxes::accept(const Outcome<User>& identification) {
    if (!txtUserName.form()->refused(identification))
        return *identification;
    clearAll({&txtUserName, &txtPassword});
    return std::nullopt;
}

} // namespace qorb
