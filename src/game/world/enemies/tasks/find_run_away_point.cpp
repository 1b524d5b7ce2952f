/*
 * Tries four flat directions around the enemy and writes the first reachable point into
 * runAwayPoint. The home position is written beforehand as the fallback, and the task succeeds in
 * each case, even without a foe.
 */
#include "game/world/enemies/tasks/find_run_away_point.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/world/enemies/tasks/area_point.h"

#include <array>

namespace Tolvan {
namespace {

constexpr float sampleRadius = 4;
constexpr float together = 1e-5f;

} // namespace

void FindRunAwayPoint::TreeStarted() {
    agent = Owner().Get<NavMeshAgent>();
    startPosition = Owner().Position();
}

TaskStatus FindRunAwayPoint::Update() {
    runAwayPoint.SetValue(startPosition);
    const Node* foe = targetObject.Value().Get();
    if (!foe) return TaskStatus::Success;
    const Vec3 own = Owner().Position();
    const Vec3 toward{foe->Position().x - own.x, 0, foe->Position().z - own.z};
    const float apart = glm::length(toward);
    // When the two stand at one spot there is no direction to divide out, so the offset is zero.
    const Vec3 away = apart > together ? -toward / apart * runAwayDistance.Value() : Vec3{0};
    // With the foe toward +z and a distance of 10, these are (0, 0, -10), (-10, 0, 0), (10, 0, 0)
    // and (0, 0, 10).
    const std::array<Vec3, 4> candidates{away, Vec3{away.z, 0, -away.x}, Vec3{-away.z, 0, away.x},
                                         Vec3{-away.x, 0, -away.z}};
    for (const Vec3 candidate : candidates)
        if (const std::optional<Vec3> point = Reachable(own + candidate)) {
            runAwayPoint.SetValue(*point);
            break;
        }
    return TaskStatus::Success;
}

std::optional<Vec3> FindRunAwayPoint::Reachable(Vec3 point) {
    const NavMeshAgent* walker = agent.Get();
    if (!walker) return std::nullopt;
    return ReachablePointNear(walker->GetNode(), point, sampleRadius, path);
}

} // namespace Tolvan
