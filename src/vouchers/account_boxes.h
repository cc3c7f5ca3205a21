#pragma once

#include "core/lookups.h"

namespace qorb::vouchers {

/// An account's name and code, kept in step. Leaving a code that no account has empties both.
struct AccountBoxes {
    /// The boxes are called cmb<role>Name and msk<role>Code.
    AccountBoxes(Session& session, const QString& role);

    ComboBox name;
    CodeBox code;
};

} // namespace qorb::vouchers
