// Lets the movement tasks of a tree walk their node with the navigation agent beside it.
#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "kits/behaviour/movement_task.h"

namespace Tolvan {

class NavMeshMovement final : public Component, public MovementAgent, public Cloneable {
public:
    // The node's own agent when none is set.
    Ref<NavMeshAgent> agent;

    void SetSpeed(float metresPerSecond) override;
    bool SetDestination(Vec3 point) override;
    // Until the crowd has taken up a new destination the agent's way still ends where it stands.
    bool IsPathPending() const override;
    float RemainingDistance() const override;

private:
    NavMeshAgent* Agent();
    const NavMeshAgent* Agent() const;
};

} // namespace Tolvan
