/*
 * Generates one Year of the size asked for, times the figures against it and prints a
 * tab-separated line for each that succeeds. run() registers them with Google Benchmark, which
 * calls measure(), and millisecondsOf() does the repetitions itself. The figures share one
 * database and run in the order registered, so what one stores is there for the next.
 */
#include "figure.h"
#include "platform/forms/theme.h"
#include "support/environment.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <iomanip>
#include <iostream>

namespace qorb::bench {
namespace {

void forgetPeakMemory() {
    // Freed heap goes back to the system first, or it would count as memory of the next figure.
    // Writing 5 to clear_refs then makes Linux lower the recorded peak to what is resident now.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

/// The most resident memory since forgetPeakMemory().
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

/// The median of the figure's repetitions.
double millisecondsOf(const Figure& figure, Year& year) {
    if (figure.reading)
        return figure.reading();
    std::vector<double> times;
    // The second includes the time prepare takes, and is checked before a repetition, not during
    // it: at 400 ms a round, a third begins at 800 ms and no fourth.
    const QDeadlineTimer enough(1000);
    while (std::ssize(times) < figure.repetitions && !enough.hasExpired()) {
        year.clearDesk();
        if (figure.prepare)
            figure.prepare(year);
        QElapsedTimer timer;
        timer.start();
        figure.timed(year);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    return times[(times.size() - 1) / 2];
}

void measure(benchmark::State& state, const Figure& figure, Year& year, double bareSum) {
    year.clearDesk();
    forgetPeakMemory();
    double time = 0;
    QStringList faults;
    for ([[maybe_unused]] const auto& once : state) {
        try {
            time = millisecondsOf(figure, year);
        } catch (const Failure& failure) {
            faults << failure.what();
        }
        state.SetIterationTime(time / 1000);
    }

    // A refused action would be quick and prove nothing.
    faults = year.messages.take().filter(QRegularExpression("^(?![i?]: )")) + faults;
    // Messages that begin with "i: " or "?: " were filtered out above; any other makes the figure
    // fail, even if it was timed.
    if (!faults.isEmpty())
        return state.SkipWithError(qPrintable(faults.front()));
    // The reporter looks these up by name and throws if one is missing. At 120 ms against a bare
    // sum of 20 ms, sums is 6.
    state.counters = {{"sums", time / bareSum},
                      {"MB", peakMegabytes()},
                      {"mark ms", figure.mark.milliseconds},
                      {"mark sums", figure.mark.sums},
                      {"mark MB", figure.mark.megabytes}};
}

/// One line for each figure, its fields parted by tabs. table.awk makes one table of several runs.
class LineReporter final : public benchmark::BenchmarkReporter {
public:
    bool failed = false;

private:
    bool ReportContext(const Context&) override {
        std::cout << "ms\tsums\tMB\tmark ms\tmark sums\tmark MB\tfigure\n"
                  << std::fixed << std::setprecision(1);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_message.empty()) {
                std::cerr << run.run_name.function_name << " failed: " << run.error_message << '\n';
                failed = true;
                continue;
            }
            std::cout << run.GetAdjustedRealTime();
            for (const char* counter : {"sums", "MB", "mark ms", "mark sums", "mark MB"})
                std::cout << '\t' << run.counters.at(counter).value;
            // The function name leaves out the suffixes the library adds for iterations and manual
            // time.
            std::cout << '\t' << run.run_name.function_name << std::endl;
        }
    }
};

bool run(db::Engine engine, int ledgerRows) {
    Year year(engine, ledgerRows);
    Figure bare{.name = "Bare SUM over the ledger",
                .timed = [](Year& on) { on.db().value("SELECT SUM(PartyBalance) FROM tblPartyBalance"); },
                .repetitions = 9};
    const double bareSum = millisecondsOf(bare, year);
    // From here on the bare sum reports the time already taken, so its own line shows 1.0 sums and
    // the others are divided by the same number.
    bare.reading = [bareSum] { return bareSum; };

    for (const Figures& figures : {Figures{bare}, viewFigures(), reportFigures(), windowFigures(),
                                   lookUpFigures(), saveFigures(), yearEndFigures()}) {
        for (const Figure& figure : figures) {
            benchmark::RegisterBenchmark(qPrintable(figure.name), measure, figure, std::ref(year), bareSum)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return !reporter.failed;
}

} // namespace
} // namespace qorb::bench

int main(int argc, char** argv) {
    // Takes the benchmark's own options out of argv, so that the positions read below hold.
    benchmark::Initialize(&argc, argv);
    const QTemporaryDir home;
    qorb::test::keepApartFromUser(home);
    const QApplication application(argc, argv);
    qorb::applyTheme();

    const QStringList arguments = QApplication::arguments();
    const int ledgerRows = arguments.value(2).toInt();
    // A missing or unreadable number comes out as 0 and is refused here. The generator needs a
    // lower limit because it divides by documents / 200, which must not be 0.
    if (!QStringList{"SQLite", "PostgreSQL"}.contains(arguments.value(1)) || ledgerRows < 1000) {
        std::cerr
            << "usage: qorb-bench SQLite|PostgreSQL <ledger rows, from 1000> [--benchmark_filter=<pattern>]\n";
        return 2;
    }
    using enum qorb::db::Engine;
    return qorb::bench::run(arguments[1] == "SQLite" ? Sqlite : Postgres, ledgerRows) ? 0 : 1;
}
