/*
 * Advances both clocks once a frame and pays out game time in fixed physics steps.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Tolvan {

void Time::BeginFrame(double realSeconds) {
    ++frameCount;
    realDelta = realSeconds;
    delta = std::min(realSeconds, longestFrameSeconds) * scale;
    realNow += realDelta;
    now += delta;
    unsimulated += delta;
}

bool Time::NextPhysicsStep() {
    // With 0.05 owed, two calls return true and the third false, leaving 0.01.
    inPhysicsStep = unsimulated + tolerance >= physicsStepSeconds;
    if (inPhysicsStep) unsimulated -= physicsStepSeconds;
    return inPhysicsStep;
}

} // namespace Tolvan
