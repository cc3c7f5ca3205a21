#pragma once

#include "year.h"

namespace qorb::bench {

/// What a figure should stay within at 1,000,000 ledger rows on SQLite; 0 for no limit.
struct Mark {
    double milliseconds = 0;
    /// Times a bare SUM over the ledger.
    double sums = 0;
    double megabytes = 0;
};

inline constexpr Mark unfelt{.milliseconds = 50};

/// One thing to time.
struct Figure {
    QString name;
    Mark mark;
    std::function<void(Year&)> timed;
    /// Runs before each timing.
    std::function<void(Year&)> prepare;
    int repetitions = 3;
};

using Figures = std::vector<Figure>;

Figures viewFigures();

} // namespace qorb::bench
