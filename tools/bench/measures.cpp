#include "bench/measures.h"

#include "bench/allocations.h"
#include "bench/base.h"
#include "content/island/trails.h"
#include "content/scenes/dungeon_doors.h"
#include "content/scenes/scene_indices.h"
#include "engine/audio/audio_output.h"
#include "engine/host/host.h"
#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/player/movement/player_abilities.h"
#include "game/world/scenes/scene_transition_model.h"
#include "stage/process.h"
#include "stage/walker.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>

namespace Tolvan {
namespace {

using Clock = std::chrono::steady_clock;

// The walk takes a quarter of an hour. Every frame of it is run, but only one in this many is drawn.
constexpr int drawnEvery = 20;
constexpr int savedEvery = 3600;
constexpr int longestWalk = 60 * 60 * 10;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The walker only walks: it does not fight back, and would not reach the end of the route if it could die.
void KeepThePlayerAlive() {
    PlayerHealthModel& health = *Models().playerHealthModel;
    if (!health.IsFull()) health.SetHealth(health.FullHealth());
}

// Returns the time without drawing.
double MeasureFrame(Stage& stage, RouteFigures& figures) {
    KeepThePlayerAlive();
    const std::size_t allocationsBefore = AllocationsSoFar();
    const Clock::time_point start = Clock::now();
    Stage::Run(Stage::frameSeconds);
    const double withoutDrawing = Since(start);
    if (Time::FrameCount() % drawnEvery == 0) {
        stage.Draw();
        const std::size_t allocations = AllocationsSoFar() - allocationsBefore;
        figures.wholeFrame.Add(Since(start));
        figures.allocations.Add(static_cast<double>(allocations));
        figures.triangles.Add(static_cast<double>(stage.TriangleCount()));
    }
    figures.withoutDrawing.Add(withoutDrawing);
    return withoutDrawing;
}

void MeasureSave(RouteFigures& figures) {
    const Clock::time_point start = Clock::now();
    SaveSystem::Instance().SaveToSlot(1);
    figures.save.Add(Since(start));
}

// Beside the base by the meadows, where a band of twenty comes for the player.
constexpr Vec2 baseCorner{370, 321};
constexpr int baseSide = 11;
constexpr int bandSize = 20;
constexpr int fightFrames = 60 * 30;

void Fight(Stage& stage, RouteFigures& figures) {
    figures.basePieces = RaiseBase(baseCorner, baseSide);
    Stage::Run(1);
    // The player holds its ground, looking towards the base, while the band closes in.
    Stage::StandAt(Models().playerGO->Position(), 225);
    SendBand(Models().playerGO->Position(), bandSize);
    for (int frame = 0; frame < fightFrames; ++frame) figures.fightWithoutDrawing.Add(MeasureFrame(stage, figures));
    MeasureSave(figures);
    SendBandHome();
    PlayerLocomotion().SetTimeScale(1);
}

} // namespace

double Samples::Percentile(double percent) const {
    std::vector sorted = values;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

RouteFigures MeasureRoute(Stage::Preset preset) {
    Stage stage(Screen::startingSize, Stage::Launch::Later, preset);
    const AudioOutput speakers(AudioOutput::Kind::Loopback);
    Stage::RunUntilControl();
    // In the game, this first picture is made behind the loading screen.
    stage.Draw();

    RouteFigures figures;
    constexpr std::array stops{Places::start, Places::ship, Places::bridge, Places::temple,
                               Places::swamp, Places::mid,  Places::mine};
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        Walker walker(Route(stops[stop - 1], stops[stop]));
        for (int frame = 0; walker.Steer(); ++frame) {
            if (frame == longestWalk)
                throw std::runtime_error("the walk never reaches the " + std::string(stops[stop].name));
            MeasureFrame(stage, figures);
            if (frame % savedEvery == 0) MeasureSave(figures);
        }
        if (stops[stop].name == Places::mid.name) Fight(stage, figures);
    }
    return figures;
}

GrowthFigures MeasureGrowth() {
    Stage stage(Screen::startingSize, Stage::Launch::Later, Stage::Preset::Middle);
    Stage::RunUntilControl();
    Stage::StandAt({baseCorner.x - 4, 0, baseCorner.y - 4}, 45);
    GrowthFigures figures;
    const auto measure = [](Samples& samples) {
        Stage::Run(2);
        for (int frame = 0; frame < 600; ++frame) {
            const Clock::time_point start = Clock::now();
            Stage::Run(Stage::frameSeconds);
            samples.Add(Since(start));
        }
    };
    figures.fewerPieces = RaiseBase(baseCorner, baseSide);
    measure(figures.withFewer);
    figures.morePieces = figures.fewerPieces + RaiseBase(baseCorner - Vec2{0, 105}, 34);
    measure(figures.withMore);
    return figures;
}

Samples MeasureLaunch() {
    const TemporaryFolder home;
    Samples launches;
    // The first sits through the cut-scene, and counts only towards the peak of memory.
    for (int run = 0; run <= 5; ++run) {
        const Clock::time_point start = Clock::now();
        Process game({Host::AssetsFolder().parent_path() / "tolvan"},
                     {"XDG_DATA_HOME=" + home.path.string(), "SDL_VIDEODRIVER=offscreen"});
        // The island logs this in its first frame, by when a picture of it has been drawn.
        for (std::optional<std::string> line = ""; line != "updating terrain quality"; line = game.NextLine())
            if (!line || line->starts_with("error:"))
                throw std::runtime_error("the game does not start: " + line.value_or(""));
        if (run > 0) launches.Add(Since(start));
        game.Signal(SIGTERM);
        game.ExitCode();
    }
    return launches;
}

DungeonFigures MeasureDungeonMoves() {
    Stage stage(Screen::startingSize, Stage::Launch::Later, Stage::Preset::Middle);
    Stage::RunUntilControl();
    SceneTransitionModel& transition = *Models().sceneTransitionModel;
    // From the request until the player may move again, with every frame drawn, as the loading screen is.
    const auto move = [&](int scene, std::string_view exit, Samples& samples) {
        const Clock::time_point start = Clock::now();
        transition.TransitScene(scene, exit);
        do {
            Stage::Run(Stage::frameSeconds);
            stage.Draw();
        } while (transition.IsSceneTransition());
        samples.Add(Since(start));
        Stage::Run(1);
    };
    DungeonFigures figures;
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round)
        for (const DungeonDoor& door : DungeonDoors()) {
            move(door.sceneIndex, door.dungeonArrivalID, figures.entering);
            move(SceneIndex::Island, door.islandExitID, figures.leaving);
        }
    return figures;
}

double PeakMemory() {
    rusage own{};
    rusage children{};
    getrusage(RUSAGE_SELF, &own);
    getrusage(RUSAGE_CHILDREN, &children);
    return static_cast<double>(std::max(own.ru_maxrss, children.ru_maxrss)) / 1024;
}

} // namespace Tolvan
