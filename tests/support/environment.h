#pragma once

#include <QTemporaryDir>

namespace qorb::test {

/// Call before the application is made, so that none of the user's settings, data or screen is touched.
void keepApartFromUser(const QTemporaryDir& home);

} // namespace qorb::test
