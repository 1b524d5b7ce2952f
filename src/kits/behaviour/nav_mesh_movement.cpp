#include "kits/behaviour/nav_mesh_movement.h"

#include <limits>

namespace Tolvan {

NavMeshAgent* NavMeshMovement::Agent() {
    if (!agent) agent = GetNode().Get<NavMeshAgent>();
    return agent.Get();
}

const NavMeshAgent* NavMeshMovement::Agent() const {
    if (agent) return agent.Get();
    return GetNode().Get<NavMeshAgent>();
}

void NavMeshMovement::SetSpeed(float metresPerSecond) {
    if (NavMeshAgent* walker = Agent()) walker->SetSpeed(metresPerSecond);
}

bool NavMeshMovement::SetDestination(Vec3 point) {
    NavMeshAgent* walker = Agent();
    return walker && walker->SetDestination(point);
}

bool NavMeshMovement::IsPathPending() const {
    const NavMeshAgent* walker = Agent();
    // Nearer than this, and not yet arrived, the agent is either about to be told its way or about to arrive.
    constexpr float unsettled = 0.1f;
    return walker && walker->Destination() && !walker->HasArrived() && walker->RemainingDistance() < unsettled;
}

float NavMeshMovement::RemainingDistance() const {
    const NavMeshAgent* walker = Agent();
    // An enemy without legs never gets anywhere.
    if (!walker || !walker->Destination()) return std::numeric_limits<float>::infinity();
    return walker->HasArrived() ? 0 : walker->RemainingDistance();
}

} // namespace Tolvan
