#pragma once

#include "core/session.h"

namespace qorb {

/// Sets gScreenWidth, and switches a screen that is narrower than the windows need to 1024 x 768. Only X11
/// lets a program do that; elsewhere, or when the switch fails, the screen stays as it is.
void CheckScreenResolution(Session& session);

} // namespace qorb
