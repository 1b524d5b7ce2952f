/*
 * Plays the cutscene steps one after another on a first run, or shows the ship at once when the
 * stored flag says they were seen. Either way it ends by marking itself initialized, which is what
 * LoadMainScene waits for.
 */
#include "game/framework/startup/start_cutscene_controller.h"

#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "kits/localization/localization.h"
#include "kits/tween/ui_properties.h"

namespace Tolvan {

bool StartCutsceneController::HasBeenSeen() {
    return Preferences::Instance().GetInt(finishedPreference) != 0;
}

void StartCutsceneController::Started() {
    if (HasBeenSeen()) {
        ship->SetActive(true);
        SetIsInitialized(true);
    } else {
        StartRoutine(Play());
    }
}

Routine StartCutsceneController::Play() {
    // The locale is chosen only after the localization step has reported ready.
    co_await Until([this] { return localizationInitialization->IsInitialized(); });
    Localization::Instance().SelectDeviceLocale();
    for (std::size_t index = 0; index < steps.size(); ++index) co_await PlayStep(index);
    // Written after the last step, so quitting midway plays the story again from the start.
    Preferences::Instance().SetInt(finishedPreference, 1);
    SetIsInitialized(true);
}

Routine StartCutsceneController::PlayStep(std::size_t index) {
    // A reference held across the waits below, so steps must not be resized while the cutscene
    // plays.
    const CutsceneStep& step = steps[index];
    // Taken before the first wait, so both durations count from here: with 3 and 8, a tap ends the
    // step from 3 s on, and without one it ends just after 8 s.
    stepStartTime = Time::Now();
    for (const auto& group : step.enableOnStartObjects) {
        group->GetNode().SetActive(true);
        group->SetAlpha(0);
        StartTween(*this).To(*group, groupAlpha, 1, step.enableAnimationTime);
    }

    co_await Seconds(step.durationToSkipTime);
    // With no time left between the two durations there is nothing to skip, and the prompt stays
    // off.
    tapPrompt->SetActive(step.fullDurationTime > step.durationToSkipTime);
    co_await Until([&] { return screenTaped || Time::Now() - stepStartTime > step.fullDurationTime; });
    tapPrompt->SetActive(false);

    for (const auto& group : step.disableOnEndObjects)
        StartTween(*this).To(*group, groupAlpha, 0, step.dsiableAnimationTime).Call([group] {
            group->GetNode().SetActive(false);
        });
    // Waits out the fade, so the next step does not begin over groups still disappearing.
    co_await Seconds(step.dsiableAnimationTime);
}

} // namespace Tolvan
