/*
 * These tasks steer an enemy through its behaviour tree: each Start sets a destination, a deadline
 * or a first swing, and each Update answers Running, Success or Failure. GuardGround writes the
 * foe into shared variables, from which the chase and the strike read it. EnemyHome supplies the
 * node whose position GuardGround measures from.
 */
#include "content/creatures/enemy_tasks.h"

#include "engine/animation/jointed_animator.h"
#include "engine/core/scene_tree.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/framework/models_holder.h"
#include "game/world/enemies/enemy_sound.h"
#include "kits/behaviour/behaviour_tree.h"

namespace Tolvan {

void EnemyHome::Created() {
    // The marker hangs from the top of the scene, not from the enemy, so it stays put while the
    // enemy walks. Destroyed must therefore remove it separately.
    marker = SceneTree::Instance().Top().AddChild(GetNode().name + " Home");
}

void EnemyHome::Enabled() {
    if (!marker) return;
    marker->SetPosition(GetNode().Position());
    if (auto* tree = GetNode().Get<BehaviourTree>())
        if (auto* home = tree->variables.Find<Ref<Node>>(variable)) home->SetValue(marker);
}

void EnemyHome::Destroyed() {
    if (marker) marker->Destroy();
}

void MoveToPoint::Start() {
    NavigationMovementTask::Start();
    SetDestination(point.Value());
    until = Time::Now() + seconds;
}

TaskStatus MoveToPoint::Update() {
    if (HasArrived()) return TaskStatus::Success;
    return Time::Now() > until ? TaskStatus::Failure : TaskStatus::Running;
}

void ChaseTarget::Start() {
    NavigationMovementTask::Start();
    // Forces a plan on the first Update, even if the foe stands where the last chase aimed.
    planned = false;
    nextAim = 0;
}

TaskStatus ChaseTarget::Update() {
    const Node* foe = targetObject.Value().Get();
    if (!foe) return TaskStatus::Failure;
    const Vec3 at = foe->Position();
    if (glm::distance(Owner().Position(), at) <= range.Value()) return TaskStatus::Success;
    // A new way is planned twice a second at most, and only when the foe has moved on.
    const double now = Time::Now();
    // Small steps add up, since aimedAt changes only with a new plan: two shifts of 0.3 the same
    // way make 0.6 and call for one.
    if (now >= nextAim && (!planned || glm::distance(at, aimedAt) > 0.5f)) {
        if (!SetDestination(at)) return TaskStatus::Failure;
        aimedAt = at;
        planned = true;
        nextAim = now + 0.5;
    }
    return TaskStatus::Running;
}

void StrikeTarget::TreeStarted() {
    animator = Owner().Get<Animator>();
    agent = Owner().Get<NavMeshAgent>();
    voice = Owner().FindBelow<EnemySound>();
}

void StrikeTarget::Start() {
    if (agent) agent->Stop();
    if (const Node* foe = targetObject.Value().Get()) FaceTowards(Owner(), foe->Position());
    if (animator) animator->SetTrigger("Attack");
    if (voice) voice->PlaySound(EnemySoundID::Attack);
    until = Time::Now() + seconds;
}

TaskStatus StrikeTarget::Update() {
    // A foe that vanishes does not cut the swing short; only the turning stops.
    if (const Node* foe = targetObject.Value().Get()) FaceTowards(Owner(), foe->Position());
    return Time::Now() >= until ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus GuardGround::Update() {
    const Node* centre = home.Value().Get();
    if (!centre) return TaskStatus::Failure;
    for (const Ref<Target>& candidate : Models().targetsModel->ActiveTargets()) {
        if (!candidate || candidate->TargetID() != TargetID::Player) continue;
        // Distance is measured from home, not from the boss, and the first match in the list wins,
        // not the nearest.
        if (glm::distance(candidate->TargetTransform().Position(), centre->Position()) >= radius) continue;
        targetObject.SetValue(&candidate->TargetTransform());
        target.SetValue(candidate);
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

void FaceTowards(Node& node, Vec3 point) {
    const Vec3 along = point - node.Position();
    // A point straight above or below gives no heading, so the old rotation stays.
    if (along.x * along.x + along.z * along.z < 1e-6f) return;
    node.SetRotation(FromEuler({0, glm::degrees(std::atan2(along.x, along.z)), 0}));
}

} // namespace Tolvan
