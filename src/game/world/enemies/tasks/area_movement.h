// Wandering within an area: to one random point of it, or from point to point with a rest at each. The centre is a
// node's position, or where the enemy stood when its tree started.
#pragma once

#include "game/world/enemies/tasks/shared_target.h"
#include "kits/behaviour/movement_task.h"

#include <optional>

namespace Tolvan {

class AreaMovementTask : public NavigationMovementTask {
public:
    SharedNode areaCenter;
    Shared<float> areaRadius;

protected:
    void TreeStarted() override;

    Vec3 Centre() const;
    // A point of the area that can be walked to, or the centre.
    Vec3 RandomWaypoint(Vec3 offsetInUnitBall);

    Vec3 startPoint{0};

private:
    std::vector<Vec3> path;
};

// Gives up when the point is not reached in time, so that an enemy stuck on the way thinks again.
class MoveToPointInArea final : public AreaMovementTask {
public:
    Shared<float> runSpeed;
    Shared<float> timeForReachPoint = 10.0f;

private:
    void TreeStarted() override;
    void Start() override;
    TaskStatus Update() override;

    Vec3 currentWaypoint{0};
    float timer = 0;
    double lastUpdate = 0;
};

// Walks on and on, or until it has stood at waypoints for so many ticks. The waypoint outlives a run of the task.
class PatrolArea final : public AreaMovementTask {
public:
    Shared<float> waypointPauseDuration = 0.0f;
    Shared<bool> patrolForever = false;
    Shared<int> patrolWaypointsCount = 0;

private:
    void TreeStarted() override;
    void Start() override;
    TaskStatus Update() override;

    void NextWaypoint();

    std::optional<Vec3> currentWaypoint;
    double waypointReachedTime = -1;
    int waypointsReached = 0;
};

} // namespace Tolvan
