/*
 * Each of these conditions answers within the update that asks it, with Success or Failure and no
 * running state. Two of them look up what they need from their owner when the tree starts and use
 * it in later updates; the others read just their shared variables. An empty variable ends in
 * Failure throughout.
 */
#include "game/world/enemies/tasks/target_checks.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "game/framework/models_holder.h"
#include "game/world/targets/group_relations.h"

namespace Tolvan {

TaskStatus TargetNotNull::Update() {
    return targetGO.Value() && target.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus TargetAlive::Update() {
    const Tolvan::Target* foe = Target.Value().Get();
    return foe && foe->IsLive() && !foe->Health().IsEmpty() ? TaskStatus::Success : TaskStatus::Failure;
}

void CompareRelation::TreeStarted() {
    // An owner without a TargetEnemy leaves groupID as None, and relations are then looked up for
    // that group.
    if (const TargetEnemy* own = Owner().Get<TargetEnemy>()) groupID = own->GroupID();
}

TaskStatus CompareRelation::Update() {
    const Target* other = target.Value().Get();
    if (!other) return TaskStatus::Failure;
    const Relation relation = Models().aiTargetGoupsModel->GetRelation(groupID, other->GroupID());
    return relation == compareTo ? TaskStatus::Success : TaskStatus::Failure;
}

void CanReachTarget::TreeStarted() {
    agent = Owner().Get<NavMeshAgent>();
}

TaskStatus CanReachTarget::Update() {
    const NavMeshAgent* walker = agent.Get();
    const Node* foe = targetObject.Value().Get();
    if (!walker || !foe) return TaskStatus::Failure;
    const Vec3 goal = foe->Position();
    switch (Navigation::Instance().FindPath(walker->GetNode().Position(), goal, corners)) {
    case PathStatus::Complete: return TaskStatus::Success;
    case PathStatus::Invalid: return TaskStatus::Failure;
    case PathStatus::Partial: break;
    }
    // A partial path is judged by its last corner: with the default reach of 1, an end 0.8 from
    // the foe passes and one 1.2 away fails. The emptiness test must come first, since back()
    // needs an element.
    const bool closeEnough = !corners.empty() && glm::distance(corners.back(), goal) <= reachDistance.Value();
    return closeEnough ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Tolvan
