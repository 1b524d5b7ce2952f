// Walks its node across the navigation mesh to a destination, making way for the other agents.
// It joins the crowd while it is enabled; Navigation moves its node.
#pragma once

#include "engine/core/node.h"

#include <optional>

namespace Tolvan {

class NavMeshAgent final : public Component, public Cloneable {
public:
    NavMeshAgent() = default;
    // A copy keeps the measures and none of the walking.
    NavMeshAgent(const NavMeshAgent& original);

    // The measures count from when it is enabled or its speed is set. The mesh keeps walls at the distance of the
    // navigation's own agent radius, so one that is wider may brush them.
    float radius = 0.4f;
    float height = 1.8f;
    float acceleration = 8;
    // It stops this far from its destination.
    float stoppingDistance = 0;
    // Degrees a second, as it turns its node to face the way it walks; none leaves the node's rotation alone.
    float angularSpeed = 360;

    float Speed() const { return speed; }
    void SetSpeed(float value);

    // False, and it stands still, where no mesh lies near the point.
    bool SetDestination(Vec3 point);
    void Stop();
    // Puts it on the mesh nearest the point, with no destination; false if there is none near.
    bool Warp(Vec3 point);

    std::optional<Vec3> Destination() const { return destination; }
    bool HasArrived() const { return arrived; }
    bool IsOnNavMesh() const;
    Vec3 Velocity() const;
    // Along the straight line to where its path ends; zero without a destination.
    float RemainingDistance() const;

private:
    friend class Navigation;

    void Enabled() override;
    void Disabled() override;
    void Apply() const;
    void TookStep(Vec3 position);
    void TurnToVelocity();

    float speed = 3.5f;
    int index = -1;
    std::optional<Vec3> destination;
    bool arrived = false;
};

} // namespace Tolvan
