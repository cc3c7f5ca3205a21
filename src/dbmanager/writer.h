#pragma once

#include "platform/database/connection.h"

namespace qorb::dbmanager {

/// The database manager makes, upgrades and restores whole databases while no window is open on them, so it
/// writes its tables itself.
class Writer {
public:
    template <class Work>
    static auto transaction(db::Connection& db, Work&& work) {
        return db.transaction(db::WriteKey(), std::forward<Work>(work));
    }
};

} // namespace qorb::dbmanager
