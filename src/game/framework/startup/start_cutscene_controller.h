// Tells the story of the wreck, on every start until it has once been seen to its end.
#pragma once

#include "engine/ui/canvas.h"
#include "game/framework/startup/initializers.h"

namespace Tolvan {

struct CutsceneStep {
    std::vector<Ref<OpacityGroup>> enableOnStartObjects;
    std::vector<Ref<OpacityGroup>> disableOnEndObjects;
    float enableAnimationTime = 0.1f;
    float dsiableAnimationTime = 0.1f;
    // Both from the start of the step: when a tap begins to count, and when it ends without one.
    float durationToSkipTime = 3;
    float fullDurationTime = 8;
};

class StartCutsceneController final : public InitializableBehaviour {
public:
    static constexpr std::string_view finishedPreference = "CutsceneFinished";

    static bool HasBeenSeen();

    std::vector<CutsceneStep> steps;
    // Shown instead, on later runs.
    Ref<Node> ship;
    Ref<LocalizationInitialization> localizationInitialization;
    // Active while a tap would count.
    Ref<Node> tapPrompt;

    // Counts in this frame only.
    void ScreenTap() { screenTaped = true; }

private:
    void Started() override;
    void FrameEnd() override { screenTaped = false; }

    Routine Play();
    Routine PlayStep(std::size_t index);

    double stepStartTime = 0;
    bool screenTaped = false;
};

} // namespace Tolvan
