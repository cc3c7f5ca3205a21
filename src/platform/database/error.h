#pragma once

#include "platform/values/outcome.h"

#include <any>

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
    bool isOutage() const override { return m_kind == Kind::ConnectionLost; }

    /// Of a commit whose answer was lost: the transaction, for Connection::committed(). 0 otherwise.
    qint64 lostCommit() const { return m_lostCommit; }
    void setLostCommit(qint64 transaction) { m_lostCommit = transaction; }
    /// Of a commit whose answer was lost: what the transaction's work returned, to go on with once the
    /// transaction is known to have committed.
    const std::any& lostResult() const { return m_lostResult; }
    void setLostResult(std::any result) { m_lostResult = std::move(result); }

private:
    Kind m_kind;
    qint64 m_lostCommit = 0;
    std::any m_lostResult;
};

} // namespace qorb::db
