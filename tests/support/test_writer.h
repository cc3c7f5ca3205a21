#pragma once

#include "platform/database/connection.h"

namespace qorb {

/// The tests seed and change their books past the gate, as a hand at psql or the database manager would.
class TestWriter {
public:
    template <class Work>
    static auto transaction(db::Connection& db, Work&& work) {
        return db.transaction(db::WriteKey(), std::forward<Work>(work));
    }
};

} // namespace qorb
