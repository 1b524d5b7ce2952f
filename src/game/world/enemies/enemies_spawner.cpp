/*
 * Two flags decide whether an enemy is out: the player is near, and a spawn is due. A change of
 * either leads to UpdateState, which borrows an enemy when both hold and returns the live one when
 * they do not. A killed enemy stops being the live one at once, but stays among the bodies until
 * its tree's disable event, or the disabling of the spawner, sends it back to the pool.
 */
#include "game/world/enemies/enemies_spawner.h"

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/world/enemies/enemy_reactions.h"
#include "game/world/enemies/tree_contract.h"
#include "kits/pool/object_pool.h"

namespace Tolvan {
namespace {

void Unsubscribe(Subscription& subscription) {
    if (const auto listener = subscription.lock()) listener->Remove();
    subscription.reset();
}

} // namespace

void EnemiesSpawner::Created() {
    sqrActiveDistance = activeDistance * activeDistance;
    spawnerPosition = GetNode().Position();
    playerTransform = Models().playerGO;
    // So that the spawners of a scene do not all look in the same frame.
    refreshTimer = Time::RealNow() + Random().Between(0, refreshRate);
}

void EnemiesSpawner::Frame() {
    const double now = Time::RealNow();
    if (now <= refreshTimer) return;
    refreshTimer = now + refreshRate;
    const Vec3 offset = playerTransform ? playerTransform->Position() - spawnerPosition : Vec3{0};
    // Squares are compared, which saves a root: 150 metres becomes 22500, and a player at exactly
    // that distance is not near.
    const bool near = playerTransform && glm::dot(offset, offset) < sqrActiveDistance;
    if (std::exchange(isInDistance, near) != near) UpdateState();
}

void EnemiesSpawner::Spawn() {
    if (isSpawnedByTimer) return;
    isSpawnedByTimer = true;
    UpdateState();
}

void EnemiesSpawner::Disabled() {
    Spawner::Disabled();
    // Clearing the flag also makes the first look after enabling count as a change if the player
    // is still near.
    if (std::exchange(isInDistance, false)) UpdateState();
    // Bodies that their trees have not yet let go would otherwise stay out of the pool for good once the scene that
    // held their spawner is gone.
    while (!bodies.empty()) {
        // DespawnEnemy erases the entry of the body it is given, so the list shrinks on each pass
        // and the loop ends.
        if (Node* body = bodies.back().node.Get())
            DespawnEnemy(*body);
        else
            bodies.pop_back();
    }
}

void EnemiesSpawner::UpdateState() {
    const bool wanted = isInDistance && isSpawnedByTimer;
    if (wanted && !spawnedEnemy) {
        SpawnEnemy();
    } else if (!wanted && spawnedEnemy) {
        DespawnEnemy(*spawnedEnemy);
    }
}

void EnemiesSpawner::SpawnEnemy() {
    Node* enemy = ObjectPool::Instance().Take(EnumName(enemyTargetID), spawnerPosition, GetNode().Rotation());
    // On this return and the next, spawnedEnemy stays empty, so a later UpdateState with both
    // flags set tries again.
    if (!enemy) return;
    auto* activator = enemy->FindBelow<EnemyActivator>();
    if (!activator) {
        ObjectPool::Instance().Return(*enemy);
        return;
    }
    spawnedEnemy = enemy;
    activator->Activate();
    death = activator->EnemyHealth()->OnDeath.Add(this, &EnemiesSpawner::EnemyDeath);
    BehaviourTree& tree = *activator->BehaviorTree();
    bodies.push_back({*enemy, tree.TreeEvent(EnemyTree::Disable).Add(this, &EnemiesSpawner::EnemyDisabled)});
    if (auto* radius = tree.variables.Find<float>(EnemyTree::PatrolRadius)) radius->SetValue(patrolRadius);
}

void EnemiesSpawner::DespawnEnemy(Node& enemy) {
    // An old body may go back while a new enemy is alive; the test keeps the new one's death
    // subscription and reference untouched.
    if (spawnedEnemy.Get() == &enemy) {
        Unsubscribe(death);
        spawnedEnemy = {};
    }
    for (auto body = bodies.begin(); body != bodies.end(); ++body) {
        if (body->node.Get() != &enemy) continue;
        Unsubscribe(body->disable);
        bodies.erase(body);
        break;
    }
    if (auto* activator = enemy.FindBelow<EnemyActivator>()) activator->Deactivate();
    ObjectPool::Instance().Return(enemy);
}

void EnemiesSpawner::EnemyDeath() {
    StartRespawn();
    Unsubscribe(death);
    // The body is no longer this spawner's to put away when the player leaves; its tree lets it go.
    spawnedEnemy = {};
    // With the flag down, the player's coming and going brings no enemy until Spawn is called
    // again, and Spawn no longer returns early.
    if (std::exchange(isSpawnedByTimer, false)) UpdateState();
}

void EnemiesSpawner::EnemyDisabled(const Ref<Node>& body) {
    if (Node* node = body.Get()) DespawnEnemy(*node);
}

} // namespace Tolvan
