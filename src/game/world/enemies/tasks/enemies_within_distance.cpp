/*
 * Scans the active targets for a foe and writes it into the tree's shared variables, repeating the
 * last result on the ticks between scans. Start sets the squared range and a random phase; Update
 * counts ticks and calls Scan, which leaves the linecast, the costliest test, to the end. The
 * shared variables are written only on success, so after a failure they still hold what they held
 * before.
 */
#include "game/world/enemies/tasks/enemies_within_distance.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/framework/models_holder.h"
#include "game/world/targets/group_relations.h"

namespace Tolvan {
namespace {

constexpr int ticksBetweenScans = 4;

} // namespace

void EnemiesWithinDistance::TreeStarted() {
    if (const TargetEnemy* own = Owner().Get<TargetEnemy>()) groupID = own->GroupID();
}

void EnemiesWithinDistance::Start() {
    sqrMagnitude = magnitude.Value() * magnitude.Value();
    updateCounter = Random().IntegerBetween(0, ticksBetweenScans);
}

TaskStatus EnemiesWithinDistance::Update() {
    // A counter that starts at 0 repeats the old status for four ticks and scans on the fifth; one
    // that starts at 4 scans on the first. The old status may come from an earlier run of the
    // task.
    if (++updateCounter <= ticksBetweenScans) return status;
    updateCounter = 0;
    status = Scan();
    return status;
}

TaskStatus EnemiesWithinDistance::Scan() {
    const AITargetGoupsModel& relations = *Models().aiTargetGoupsModel;
    const Vec3 eyes = Owner().Position() + offset.Value();
    for (const Ref<Target>& candidate : Models().targetsModel->ActiveTargets()) {
        Target* foe = candidate.Get();
        if (!foe || foe->GroupID() == groupID) continue;
        if (relations.GetRelation(groupID, foe->GroupID()) != Relation::Aggressive) continue;
        const Vec3 apart = foe->TargetTransform().Position() - eyes;
        if (glm::dot(apart, apart) >= sqrMagnitude) continue;
        if (lineOfSight.Value() && !InSight(*foe)) continue;
        currentTargetObject.SetValue(Ref<Node>(&foe->GetNode()));
        currentTarget.SetValue(Ref<Target>(foe));
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

bool EnemiesWithinDistance::InSight(const Target& foe) const {
    const Vec3 from = Owner().World().ToOuter(offset.Value());
    const Vec3 to = foe.TargetTransform().World().ToOuter(targetOffset.Value());
    return !Physics::Linecast(from, to, {sightObstaclesLayerMask, Triggers::Ignore});
}

} // namespace Tolvan
