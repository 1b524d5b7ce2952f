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

float NavMeshMovement::RemainingDistance() const {
    const NavMeshAgent* walker = Agent();
    // An enemy without legs never gets anywhere.
    if (!walker || !walker->Destination()) return std::numeric_limits<float>::infinity();
    return walker->HasArrived() ? 0 : walker->RemainingDistance();
}

} // namespace Tolvan
