#include "figure.h"
#include "platform/forms/theme.h"
#include "support/environment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

namespace qorb::bench {
namespace {

/// Watches the program's resident memory for as long as it lives.
class PeakMemory {
public:
    double megabytes() const { return static_cast<double>(m_pages) * getpagesize() / 1e6; }

private:
    void watch(const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
            long size = 0;
            long resident = 0;
            std::ifstream("/proc/self/statm") >> size >> resident;
            m_pages = std::max(m_pages.load(), resident);
        }
    }

    std::atomic<long> m_pages = 0;
    std::jthread m_watcher{[this](const std::stop_token& stop) { watch(stop); }};
};

/// The median of the figure's repetitions.
double millisecondsOf(const Figure& figure, Year& year) {
    std::vector<double> times;
    for (int repetition = 0; repetition < figure.repetitions; ++repetition) {
        qDeleteAll(year.clerk.viewers());
        if (figure.prepare)
            figure.prepare(year);
        QElapsedTimer timer;
        timer.start();
        figure.timed(year);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void measure(benchmark::State& state, const Figure& figure, Year& year, double bareSum) {
    qDeleteAll(year.clerk.viewers());
    malloc_trim(0);
    const PeakMemory memory;
    double time = 0;
    for ([[maybe_unused]] const auto& once : state)
        state.SetIterationTime((time = millisecondsOf(figure, year)) / 1000);

    // A refused action would be quick and prove nothing.
    for (const QString& message : year.messages.take()) {
        if (!message.startsWith("i: ") && !message.startsWith("?: "))
            return state.SkipWithError(qPrintable(message));
    }
    state.counters["sums"] = time / bareSum;
    state.counters["MB"] = memory.megabytes();
    const auto over = [](double value, double limit) { return limit > 0 && value > limit; };
    if (over(time, figure.mark.milliseconds) || over(time / bareSum, figure.mark.sums) ||
        over(memory.megabytes(), figure.mark.megabytes))
        state.SetLabel("over the mark");
}

/// One line of a Markdown table for each figure.
class TableReporter final : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override {
        std::cout << "| Figure | ms | bare sums | peak MB | |\n|---|--:|--:|--:|---|\n";
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            benchmark::UserCounters counters = run.counters;
            std::cout << qPrintable(QString::asprintf(
                             "| %s | %.1f | %.1f | %.0f | %s |", run.run_name.function_name.c_str(),
                             run.GetAdjustedRealTime(), counters["sums"].value, counters["MB"].value,
                             (run.error_message + run.report_label).c_str()))
                      << std::endl;
        }
    }
};

void run(db::Engine engine, int ledgerRows) {
    Year year(engine, ledgerRows);
    const Figure bare{
        .name = "bare SUM",
        .timed = [](Year& on) { on.db().value("SELECT SUM(PartyBalance) FROM tblPartyBalance"); },
        .repetitions = 7};
    const double bareSum = millisecondsOf(bare, year);

    for (const Figures& figures : {Figures{bare}, viewFigures()}) {
        for (const Figure& figure : figures) {
            benchmark::RegisterBenchmark(qPrintable(figure.name), measure, figure, std::ref(year), bareSum)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace
} // namespace qorb::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QTemporaryDir home;
    qorb::test::keepApartFromUser(home);
    const QApplication application(argc, argv);
    qorb::applyTheme();

    const QStringList arguments = QApplication::arguments();
    const int ledgerRows = arguments.value(2).toInt();
    if (!QStringList{"SQLite", "PostgreSQL"}.contains(arguments.value(1)) || ledgerRows < 1000) {
        std::cerr
            << "usage: qorb-bench SQLite|PostgreSQL <ledger rows, from 1000> [--benchmark_filter=<pattern>]\n";
        return 2;
    }
    qorb::bench::run(arguments[1] == "SQLite" ? qorb::db::Engine::Sqlite : qorb::db::Engine::Postgres,
                     ledgerRows);
}
