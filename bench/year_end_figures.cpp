/*
 * Times a backup and a year end driven through the windows as a user would, and reports the
 * longest pause in it. The closing step stores that pause and the last figure only reads it, so
 * that figure has to come after it.
 */
#include "figure.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace qorb::bench {
namespace {

void backUp(Year& year) {
    year.messages.onNextDialog([&year](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(year.database.folder.filePath("year.bak"));
        dialog.accept();
    });
    year.clerk.choose("mnuUBackUp");
}

/// The longest time, in milliseconds, for which the step keeps the event loop from turning and so from
/// repainting.
double longestPauseOf(const Step& step, Year& year) {
    QElapsedTimer sinceTurn;
    qint64 longest = 0;
    QTimer turns;
    // A turn is due every 10 ms; when the step blocks for 400 ms, the next turn reads about 400
    // here.
    turns.callOnTimeout([&] { longest = std::max(longest, sinceTurn.restart()); });
    sinceTurn.start();
    turns.start(10);
    step(year);
    // Counts the stretch still running when the step returns, which no turn has measured.
    return static_cast<double>(std::max(longest, sinceTurn.elapsed()));
}

} // namespace

Figures yearEndFigures() {
    // 1 January 2027; 364 days later is 31 December 2027, a full year of 365 days.
    const QDate firstDay = Year::lastDay.addDays(1);
    const Step opens =
        inTurn({chooses("mnuEndYearProcessing"), types("administrator\nCHANGEME\n\n"),
                fills({{"mskDateFrom", keysOf(firstDay)}, {"mskDateTo", keysOf(firstDay.addDays(364))}})});
    const auto pause = std::make_shared<double>();
    const Step closes = [pause](Year& year) {
        *pause = longestPauseOf(clicks("cmdProcess"), year);
        if (nextVoucherNumber(year.db(), "SV") > 1)
            throw Failure("The year was not closed");
    };
    return {
        {.name = "Backup", .timed = backUp, .repetitions = 1},
        {"Year end, with its backup", {.milliseconds = 30'000}, closes, opens, 1},
        {.name = "Its longest pause between repaints", .reading = [pause] { return *pause; }},
    };
}

} // namespace qorb::bench
