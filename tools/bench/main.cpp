/*
 * Runs the measurements one after another, then prints the main figures beside their budgets and
 * some lines of detail below. The measurements come back as Samples, which are reduced to medians,
 * percentiles and worst cases only while printing. Going over a budget changes the printed mark
 * but not the exit code, which tells of failure when a run throws a std::runtime_error.
 */
#include "bench/measures.h"
#include "engine/core/log.h"

#include <cstdlib>

namespace Tolvan {
namespace {

// Marks a figure only when it is above its budget, so one that just meets it passes: a median of 0
// allocations against 0 stays unmarked, while 1 is marked OVER.
void Report(std::string_view figure, double measured, double budget, std::string_view unit) {
    fmt::print("{:<50}{:>9.2f}{:>9} {:<4}{}\n", figure, measured, budget, unit, measured > budget ? " OVER" : "");
}

void RunBenchmark() {
    // The game's own notes would get between the figures.
    const Log::Redirect errorsOnly([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", line);
    });
    const Samples launch = MeasureLaunch();
    const RouteFigures high = MeasureRoute(Stage::Preset::High);
    const RouteFigures middle = MeasureRoute(Stage::Preset::Middle);
    const GrowthFigures growth = MeasureGrowth();
    const DungeonFigures dungeons = MeasureDungeonMoves();
    // A copy, because entering and leaving are judged together here but listed apart at the end.
    Samples dungeonMoves = dungeons.entering;
    dungeonMoves.Add(dungeons.leaving);

    fmt::print("{:<50}{:>9}{:>9}\n", "", "measured", "budget");
    Report("Whole frame, middle preset: median", middle.wholeFrame.Median(), 12, "ms");
    Report("Whole frame, middle preset: 99th percentile", middle.wholeFrame.Percentile(99), 20, "ms");
    Report("Whole frame, high preset: median", high.wholeFrame.Median(), 18, "ms");
    Report("Frame without drawing: median", middle.withoutDrawing.Median(), 0.7, "ms");
    Report("Frame without drawing: worst", middle.withoutDrawing.Worst(), 4, "ms");
    Report("Heap allocations in the median frame", middle.allocations.Median(), 0, "");
    // Samples hold milliseconds, so a median of 2600 becomes 2.60 s.
    Report("Launch to control, on a later run", launch.Median() / 1000, 2.6, "s");
    Report("Entering or leaving a dungeon", dungeonMoves.Median() / 1000, 0.5, "s");
    Report("Recording and writing a save", middle.save.Median(), 8, "ms");
    // Asked for after all the runs, since it reads a high-water mark that covers only what has
    // already happened, and only children that have been waited for.
    Report("Peak memory", PeakMemory(), 260, "MiB");
    Report(fmt::format("Frame without drawing: {} pieces against {}", growth.morePieces, growth.fewerPieces),
           growth.withMore.Median() / growth.withFewer.Median(), 1.5, "x");

    // The 20 is written out here and has to follow bandSize in measures.cpp.
    fmt::print("\nThe route's base has {} pieces; the fight of {} enemies beside it: frame without drawing median "
               "{:.2f} ms, worst {:.2f} ms.\n",
               middle.basePieces, 20, middle.fightWithoutDrawing.Median(), middle.fightWithoutDrawing.Worst());
    fmt::print("Frame without drawing beside {} pieces: median {:.3f} ms; beside {}: {:.3f} ms.\n", growth.fewerPieces,
               growth.withFewer.Median(), growth.morePieces, growth.withMore.Median());
    fmt::print("Into a dungeon: median {:.2f} s, worst {:.2f} s; back out: median {:.2f} s, worst {:.2f} s.\n",
               dungeons.entering.Median() / 1000, dungeons.entering.Worst() / 1000, dungeons.leaving.Median() / 1000,
               dungeons.leaving.Worst() / 1000);
    for (const auto& [name, figures] : {std::pair{"middle", &middle}, {"high", &high}})
        fmt::print("Triangles, {} preset: median {}, most {}\n", name, figures->triangles.Median(),
                   figures->triangles.Worst());
}

} // namespace
} // namespace Tolvan

int main() {
    try {
        Tolvan::RunBenchmark();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        Tolvan::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
