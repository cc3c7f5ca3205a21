#pragma once

#include <QDate>

namespace qorb {

/// Both days are included.
struct Period {
    QDate from;
    QDate to;
};

} // namespace qorb
