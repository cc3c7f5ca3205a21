#pragma once

#include "core/lookups.h"

namespace qorb::vouchers {

/// An account's name and code, kept in step. Leaving a code that no account has empties both.
struct AccountBoxes {
    AccountBoxes(Session& session, const QString& nameBox, const QString& codeBox);

    ComboBox name;
    CodeBox code;
};

} // namespace qorb::vouchers
