#pragma once

#include "core/session.h"
#include "platform/forms/boxes.h"

// Each check clears its flag in the session, and sets it when it passes. When it fails it shows its message
// and puts the focus on the box. Windows use them through ChildWindow::validDate and its kin.

namespace qorb {

/// gDateValid. Every fourth year counts as a leap year here; DateBox::date() knows better.
void ValidateDateMask(Session& session, DateBox& box);
/// gDateValid, for a box of four digits.
void ValidateYearMask(Session& session, MaskedBox& box);
/// gDateAfterClosing
void CheckClosingDate(Session& session, DateBox& box);
/// gPartyNameValid
void CheckPartyName(Session& session, EntryBox& box);

} // namespace qorb
