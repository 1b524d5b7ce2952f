#include "game/world/enemies/tasks/area_movement.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/world/enemies/tasks/area_point.h"

#include <utility>

namespace Tolvan {
namespace {

// The mesh is looked for a little beyond the area, so that a point over a ledge still finds the ground below.
constexpr float searchReach = 1.2f;

} // namespace

void AreaMovementTask::TreeStarted() {
    NavigationMovementTask::TreeStarted();
    startPoint = Owner().Position();
}

Vec3 AreaMovementTask::Centre() const {
    const Node* centre = areaCenter.Value().Get();
    return centre ? centre->Position() : startPoint;
}

Vec3 AreaMovementTask::RandomWaypoint(Vec3 offsetInUnitBall) {
    const float radius = areaRadius.Value();
    const Vec3 centre = Centre();
    const Vec3 point = centre + offsetInUnitBall * Random().Between(0, radius);
    return ReachablePointNear(Owner(), point, searchReach * radius, path).value_or(centre);
}

void MoveToPointInArea::TreeStarted() {
    AreaMovementTask::TreeStarted();
    timer = 0;
}

void MoveToPointInArea::Start() {
    AreaMovementTask::Start();
    const Vec2 flat = Random().InUnitDisc();
    currentWaypoint = RandomWaypoint({flat.x, 0, flat.y});
    timer = 0;
    lastUpdate = Time::Now();
    const bool inArea = glm::distance(Owner().Position(), startPoint) < areaRadius.Value();
    if (MovementAgent* walker = Agent()) walker->SetSpeed(inArea ? speed.Value() : runSpeed.Value());
    SetDestination(currentWaypoint);
}

TaskStatus MoveToPointInArea::Update() {
    if (HasArrived()) return TaskStatus::Success;
    if (timer > timeForReachPoint.Value()) return TaskStatus::Failure;
    // A tree may tick less often than every frame, and all the time between its ticks counts.
    const double now = Time::Now();
    timer += static_cast<float>(now - std::exchange(lastUpdate, now));
    return TaskStatus::Running;
}

void PatrolArea::TreeStarted() {
    AreaMovementTask::TreeStarted();
    currentWaypoint.reset();
    waypointReachedTime = -1;
    waypointsReached = 0;
}

// Whatever walked the enemy meanwhile, a chase or a stun that stopped it, it goes on to its waypoint.
void PatrolArea::Start() {
    AreaMovementTask::Start();
    if (currentWaypoint && !SetDestination(*currentWaypoint)) currentWaypoint.reset();
}

// No way is planned where the mesh is not yet built: then a later tick picks another waypoint.
void PatrolArea::NextWaypoint() {
    currentWaypoint = RandomWaypoint(Random().InUnitBall());
    if (!SetDestination(*currentWaypoint)) currentWaypoint.reset();
}

TaskStatus PatrolArea::Update() {
    if (!currentWaypoint) NextWaypoint();
    if (!currentWaypoint || !HasArrived()) return TaskStatus::Running;
    if (!patrolForever.Value() && ++waypointsReached >= patrolWaypointsCount.Value()) return TaskStatus::Success;
    if (waypointReachedTime < 0) waypointReachedTime = Time::Now();
    if (Time::Now() >= waypointReachedTime + waypointPauseDuration.Value() - Time::tolerance) {
        NextWaypoint();
        waypointReachedTime = -1;
    }
    return TaskStatus::Running;
}

} // namespace Tolvan
