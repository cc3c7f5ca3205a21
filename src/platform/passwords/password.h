#pragma once

#include <QString>

namespace qorb {

/// A salted Argon2id hash of at most 128 characters.
QString hashPassword(const QString& password);

/// False also for a stored text that is no hash at all.
bool passwordMatches(const QString& password, const QString& hash);

} // namespace qorb
