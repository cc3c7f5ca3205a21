#pragma once

#include "year.h"

namespace qorb::bench {

/// What a figure should stay within at 1,000,000 ledger rows; 0 for no limit.
struct Mark {
    double milliseconds = 0;
    /// Times a bare SUM over the ledger.
    double sums = 0;
    double megabytes = 0;
};

inline constexpr Mark unfelt{.milliseconds = 50};

using Step = std::function<void(Year&)>;
/// Boxes by name, with what is typed into them.
using Entries = std::vector<std::pair<QString, QString>>;

/// One thing to time.
struct Figure {
    /// The figures named "group/case" share one row of the table, which shows the slowest.
    QString name;
    Mark mark;
    Step timed;
    /// Runs before each timing, with no window open.
    Step prepare;
    /// Fewer are made when they would take long.
    int repetitions = 5;
    /// Gives the milliseconds of a figure that is not the time of `timed`.
    std::function<double()> reading;
};

using Figures = std::vector<Figure>;

Figures windowFigures();
Figures lookUpFigures();
Figures saveFigures();
Figures viewFigures();
Figures reportFigures();
/// These leave no year to measure, so they come last.
Figures yearEndFigures();

inline Step chooses(const QString& menuItem) {
    return [=](Year& year) { year.clerk.choose(menuItem); };
}

inline Step clicks(const QString& control) {
    return [=](Year& year) { year.clerk.click(control); };
}

inline Step types(const QString& keys) {
    return [=](Year& year) { year.clerk.type(keys); };
}

inline Step fills(const Entries& entries) {
    return [=](Year& year) { year.clerk.fill(entries); };
}

inline Step inTurn(const std::vector<Step>& steps) {
    return [=](Year& year) {
        for (const Step& step : steps)
            step(year);
    };
}

/// As it is typed into a date box.
inline QString keysOf(QDate date) {
    return date.toString("ddMMyyyy");
}

} // namespace qorb::bench
