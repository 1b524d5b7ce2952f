// The running engine: its services, and the order of one frame. It touches no device; a host or a test drives it.
#pragma once

#include "engine/core/data_folder.h"
#include "engine/core/device.h"
#include "engine/core/event.h"
#include "engine/core/input.h"
#include "engine/core/local_clock.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_tree.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

#include <filesystem>

namespace Tolvan {

struct EngineSettings {
    std::filesystem::path dataFolder;
    std::uint64_t randomSeed = 0;
    DeviceInfo device;
};

class Engine : public Service<Engine> {
public:
    // Throws StartupError if the data folder cannot be had.
    explicit Engine(const EngineSettings& settings);
    ~Engine() { Shutdown(); }

    void RunFrame(double realSeconds);

    // What the host tells the game, between frames.
    void SetFocused(bool value);
    void SetInBackground(bool value);
    void Quit() const { OnQuit.Raise(); }

    // Destroys every node. Whoever owns services that components use calls this before those go.
    void Shutdown() { tree.Clear(); }

    // The places in a frame where the other parts of the engine and the kits do their work.
    Event<> OnInput;
    Event<> OnSimulate;
    Event<> OnAnimate;
    Event<> OnLayout;

    Event<bool> OnFocusChanged;
    Event<bool> OnBackgroundChanged;
    Event<> OnQuit;

private:
    DataFolder dataFolder;
    Preferences preferences;
    Device device;
    Screen screen;
    Input input;
    Time time;
    LocalClock clock;
    SharedRandom random;
    RoutineScheduler routines;
    Scenes scenes;
    SceneTree tree;
    bool inFrame = false;
    bool focused = true;
    bool inBackground = false;
};

} // namespace Tolvan
