// The real game, drawn without a display and saved in a folder of its own, for a tool to step by hand.
#pragma once

#include "content/game.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace Tolvan {

struct TemporaryFolder {
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path path;
};

class Stage {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    // Only the first plays the cut-scene.
    enum class Launch { First, Later };

    // A new game picks it by the memory of its device, which these are.
    enum class Preset { Low = 2048, Middle = 4096, High = 8192 };

    // A new game, before its first frame.
    explicit Stage(glm::ivec2 screenSize = Screen::startingSize, Launch launch = Launch::Later,
                   Preset preset = Preset::High);

    // Without drawing.
    static void Run(double seconds);
    // Holds the tutorial back, unless it is to run: it would lead every picture by the hand.
    static void RunUntilControl();
    static inline bool tutorialRuns = false;

    // The player stays there, even in the air. Angles are in degrees, and a positive pitch looks down.
    static void StandAt(Vec3 feet, float heading, float pitch = 0);
    static void SetTimeOfDay(float fraction);

    void Draw();
    // As a graphics processor would show it, with smooth edges on the high preset.
    Picture Capture();
    std::size_t TriangleCount() const { return renderer.TriangleCount(); }

private:
    TemporaryFolder folder;
    Game game;
    Window window;
    Renderer renderer;
};

} // namespace Tolvan
