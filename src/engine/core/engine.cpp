/*
 * Runs each frame in a fixed order: input, starts, physics steps, frame hooks, animation,
 * frame-end hooks, freeing, layout. Destroyed components are thus freed before OnLayout is raised.
 */
#include "engine/core/engine.h"

namespace Tolvan {

Engine::Engine(const EngineSettings& settings)
    : dataFolder(settings.dataFolder), device(settings.device), random(settings.randomSeed) {}

void Engine::RunFrame(double realSeconds) {
    Require(!std::exchange(inFrame, true), "a frame cannot run inside another");
    time.BeginFrame(realSeconds);
    routines.BeginFrame();
    input.BeginFrame();

    OnInput.Raise();
    tree.RunStarts();
    // May run several times in a frame or not at all, so what must happen once a frame belongs
    // outside it.
    while (time.NextPhysicsStep()) {
        routines.BeginPhysicsStep();
        tree.RunPhysicsStep();
        OnSimulate.Raise();
        routines.ResumeForPhysicsStep();
        input.EndPhysicsStep();
    }
    tree.RunFrame();
    routines.ResumeForFrame();
    OnAnimate.Raise();
    tree.RunFrameEnd();
    tree.FreeDestroyed();
    OnLayout.Raise();

    inFrame = false;
}

void Engine::SetFocused(bool value) {
    // Only a change is announced: focused starts true, so a first call with true raises nothing.
    if (std::exchange(focused, value) != value) OnFocusChanged.Raise(value);
}

void Engine::SetInBackground(bool value) {
    if (std::exchange(inBackground, value) != value) OnBackgroundChanged.Raise(value);
}

} // namespace Tolvan
