/*
 * Colours a gauge by whether it is empty, and lets a second fill follow a slider after a delay. A
 * slider change starts one routine, which closes the gap frame by frame; animationOn keeps a
 * second from starting beside it.
 */
#include "game/shell/widgets/gauges.h"

#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {

void IndicatorSlider::SetEmptyColor(bool isEmpty) const {
    const Color color = isEmpty ? emptyColor : normalColor;
    icon->SetColor(color);
    countText->SetColor(color);
}

void DifferenceFill::Enabled() {
    subscriptions.Add(slider->OnChanged, this, &DifferenceFill::BeginCatchingUp);
    // Starts level with the slider, so enabling shows no false loss.
    image->SetFillAmount(slider->Value());
    animationOn = false;
}

void DifferenceFill::Disabled() {
    subscriptions.Clear();
    StopAllRoutines();
    // The stopped routine cannot clear this itself, and a flag left true would block later runs.
    animationOn = false;
}

void DifferenceFill::BeginCatchingUp() {
    if (!std::exchange(animationOn, true)) StartRoutine(CatchUp());
}

Routine DifferenceFill::CatchUp() {
    constexpr float closeEnough = 0.01f;
    co_await Seconds(animationDelay);
    // The slider is read anew each frame, so a change during the run is followed without a
    // restart.
    while (std::abs(image->FillAmount() - slider->Value()) > closeEnough) {
        // At speed 10 a frame of 0.02 s closes 0.2 of the gap. A frame of 0.3 s would give 3, and
        // the clamp to 1 stops it overshooting.
        const float fraction = std::clamp(animationSpeed * Time::Delta(), 0.0f, 1.0f);
        image->SetFillAmount(std::lerp(image->FillAmount(), slider->Value(), fraction));
        co_await NextFrame();
    }
    image->SetFillAmount(slider->Value());
    animationOn = false;
}

} // namespace Tolvan
