/*
 * Builds a tween as a list of steps and plays it by carrying time over from step to step. Advance
 * adds the frame's time to intoStep, and PlayOneRun spends it, so one long frame can finish
 * several steps.
 */
#include "kits/tween/tween.h"

#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {

Tween& Tween::Wait(float seconds) {
    return Append({owner, seconds, [](float) {}});
}

Tween& Tween::Call(std::function<void()> action) {
    return Append({owner, 0, [action = std::move(action)](float) { action(); }});
}

// Negative time must be used up before the first step begins. Later runs never go back below zero.
Tween& Tween::Delay(float seconds) {
    intoStep = -seconds;
    return *this;
}

Tween& Tween::Loop(LoopType type) {
    loop = type;
    return *this;
}

Tween& Tween::InRealTime(bool value) {
    inRealTime = value;
    return *this;
}

Tween& Tween::Append(Step step) {
    step.seconds = std::max(0.0f, step.seconds);
    runSeconds += step.seconds;
    steps.push_back(std::move(step));
    return *this;
}

void Tween::Advance() {
    if (!owner) Stop();
    intoStep += inRealTime ? Time::RealDelta() : Time::Delta();
    if (intoStep < 0) return;

    while (Exists() && PlayOneRun()) {
        // A loop whose steps all fit within the tolerance would never use up its time, and the
        // while would not end.
        const bool takesNoTime = runSeconds <= Time::tolerance * static_cast<double>(steps.size());
        if (!loop || takesNoTime) {
            Stop();
            return;
        }
        stepsDone = 0;
        backwards = loop == LoopType::Yoyo && !backwards;
        // After a long gap, whole trips there and back are skipped instead of played.
        intoStep = std::fmod(intoStep, 2 * runSeconds);
    }
}

// Plays on as far as the time reaches. True if that was to the end of the last step.
bool Tween::PlayOneRun() {
    while (stepsDone < steps.size()) {
        const Step& step = steps[backwards ? steps.size() - 1 - stepsDone : stepsDone];
        if (!owner || !step.target) Stop();
        if (!Exists()) return false;

        // A step of no length is always finished here, which also avoids a division by zero.
        // Finished steps get exactly 1.
        const bool finished = intoStep + Time::tolerance >= step.seconds;
        const float progress = finished ? 1 : static_cast<float>(intoStep / step.seconds);
        step.apply(backwards ? 1 - progress : progress);
        if (!finished) return false;
        intoStep = std::max(0.0, intoStep - step.seconds);
        ++stepsDone;
    }
    return true;
}

} // namespace Tolvan
