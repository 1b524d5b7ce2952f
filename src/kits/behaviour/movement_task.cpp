/*
 * Passes speed, destination and the arrival test on to the agent found at tree start; without one,
 * both answers are false.
 */
#include "kits/behaviour/movement_task.h"

#include "engine/core/node.h"

namespace Tolvan {

void NavigationMovementTask::TreeStarted() {
    agent = Owner().Get<MovementAgent>();
}

void NavigationMovementTask::Start() {
    // A bound speed that changes mid-run counts from the next start.
    if (MovementAgent* walker = Agent()) walker->SetSpeed(speed.Value());
}

bool NavigationMovementTask::SetDestination(Vec3 point) {
    MovementAgent* walker = Agent();
    return walker && walker->SetDestination(point);
}

bool NavigationMovementTask::HasArrived() const {
    const MovementAgent* walker = Agent();
    return walker && !walker->IsPathPending() && walker->RemainingDistance() <= arrivedDistance.Value();
}

} // namespace Tolvan
