// Frame time, in seconds. Game time follows the time scale and stands still in a pause; real time never stops.
#pragma once

#include "engine/core/service.h"

#include <cstdint>

namespace Tolvan {

class Time : public Service<Time> {
public:
    static constexpr double physicsStepSeconds = 0.02;

    // After a longer hitch the game falls behind the clock, instead of spiralling into ever more physics steps.
    static constexpr double longestFrameSeconds = 0.25;

    // Sums of frame times miss round numbers by a hair; a deadline this close counts as reached.
    static constexpr double tolerance = 1e-6;

    // Both count from the start of the game, and keep one value through a frame.
    static double Now() { return Instance().now; }
    static double RealNow() { return Instance().realNow; }

    // The game time that this frame covers, or this physics step while one runs.
    static float Delta() {
        return static_cast<float>(Instance().inPhysicsStep ? physicsStepSeconds : Instance().delta);
    }
    static float RealDelta() { return static_cast<float>(Instance().realDelta); }

    // How far game time has come from the last physics step towards the next, from 0 to 1.
    static float PhysicsBlend() { return static_cast<float>(Instance().unsimulated / physicsStepSeconds); }

    static std::int64_t FrameCount() { return Instance().frameCount; }

    static float Scale() { return Instance().scale; }
    static void SetScale(float value) { Instance().scale = value; }

private:
    friend class Engine;

    void BeginFrame(double realSeconds);

    // True while game time is owed another physics step, which then begins.
    bool NextPhysicsStep();

    double now = 0;
    double realNow = 0;
    double unsimulated = 0;
    double delta = 0;
    double realDelta = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

} // namespace Tolvan
