#pragma once

#include "platform/values/outcome.h"

namespace qorb::db {

/// A failure of the database or of the way to it.
class Error : public Failure {
public:
    enum class Kind {
        CannotConnect,
        Damaged,        ///< the file is no database, or no longer a whole one
        ConnectionLost, ///< the next statement outside a transaction connects again
        Busy,           ///< another workstation did not finish in time
        BadValue,       ///< too long, out of range or no date; field() names the column when it is known
        BadName,        ///< of a server or a database
        Statement,
    };

    Error(Kind kind, const QString& message, const QString& field = {})
        : Failure(message, field), m_kind(kind) {}

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace qorb::db
