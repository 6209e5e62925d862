/*
 * Runs the measures one after another, prints each figure as a row, and turns the outcome into the
 * exit status. Table remembers whether a budget was missed, Measure hands that on, and main
 * reports failure for a miss as well as for an exception. Times that can only be taken from
 * outside the process come in as options.
 */
#include "benchmark/Measures.h"

#include "platform/device/Memory.h"
#include "state/Venues.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <optional>

namespace {

using namespace dm::benchmark;

// Rows with a budget go through Row and count towards allMet; notes are static and cannot change
// the outcome.
class Table {
public:
    Table() { fmt::print("{:<52} {:>9}  {}\n", "", "measured", "budget"); }

    void AtMost(const char* what, double measured, double budget) {
        Row(what, measured, "<=", budget, measured <= budget);
    }
    void AtLeast(const char* what, double measured, double budget) {
        Row(what, measured, ">=", budget, measured >= budget);
    }
    static void Note(const char* what, double measured) { fmt::print("{:<52} {:>9.2f}\n", what, measured); }

    bool allMet = true;

private:
    void Row(const char* what, double measured, const char* relation, double budget, bool met) {
        fmt::print("{:<52} {:>9.2f}  {} {}{}\n", what, measured, relation, budget, met ? "" : "  MISSED");
        // The next measure may take long, so the row is pushed out at once even when the output
        // goes to a pipe or file.
        std::fflush(stdout);
        // One miss keeps this false, whatever later rows say.
        allMet &= met;
    }
};

bool Measure(std::optional<double> firstFrame, std::optional<double> cleanBuild) {
    Table table;
    table.AtLeast("Play without drawing (times real time)", HeadlessSpeed(), 200);

    // Runs before MatchFrame, so the peak it reports does not include the frames measured below.
    const LongRun run = TwentyMatches();
    table.AtMost("Peak memory (MiB)", run.peakMebibytes, 200);
    table.AtMost("Growth over 20 matches (MiB)", run.growthMebibytes, 5);
    Table::Note("  of it in the game's own allocations (MiB)", run.heapGrowthMebibytes);
    table.AtMost("Slowest load of a match scene (s)", run.slowestLoadSeconds, 1);

    const FrameCost day = MatchFrame(0);
    table.AtMost("A match frame at 720 x 1280 by day (CPU ms)", day.cpuMilliseconds, 70);
    Table::Note("  by night (CPU ms)", MatchFrame(dm::kEdenOvalVenue).cpuMilliseconds);
    // This and the next row belong to the run by day, although they are printed below the one by
    // night.
    Table::Note("  the usual frame of a delivery (wall ms)", day.usualMilliseconds);
    Table::Note("  the slowest frame of a delivery (wall ms)", day.slowestMilliseconds);

    // A figure that was not passed in gets no row and cannot fail the run.
    if (firstFrame) table.AtMost("First frame (s)", *firstFrame, 1);
    if (cleanBuild) table.AtMost("Clean build of the game (s)", *cleanBuild, 240);
    return table.allMet;
}

} // namespace

int main(int argc, char** argv) {
    // Called first, before the parser and the measures allocate anything.
    dm::KeepLargeBlocksOffTheHeap();
    try {
        std::optional<double> firstFrame;
        std::optional<double> cleanBuild;
        CLI::App commandLine{"Prints each budget beside its measured figure. Run it with scripts/benchmark.",
                             "benchmark"};
        commandLine.add_option("--first-frame", firstFrame, "Seconds, as measured from outside");
        commandLine.add_option("--clean-build", cleanBuild, "Seconds, as measured from outside");
        // On a request for help or a bad option this returns from main with the parser's own exit
        // code.
        CLI11_PARSE(commandLine, argc, argv);
        return Measure(firstFrame, cleanBuild) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // A bot that gets stuck ends here too, since Failure is a runtime_error, and its message
        // carries the scene, texts, controls and log.
        fmt::print(stderr, "benchmark: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
