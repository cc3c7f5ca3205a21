#pragma once

#include <QStringList>

namespace qorb::dbmanager {

/// Does what the program's arguments ask for, with no window, and returns the exit status: 1 after a failure,
/// 2 when the arguments make no sense.
int runUnattended(const QStringList& arguments);

} // namespace qorb::dbmanager
