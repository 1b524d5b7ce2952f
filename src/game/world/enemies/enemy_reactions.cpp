/*
 * Turns an enemy's damage and death events into news for its tree, calls to its friends, a flinch,
 * experience and loot. The listening parts subscribe in Enabled and let go in Disabled, so an
 * enemy enabled again does not answer one event twice. They do not call one another; the events of
 * the health and damageable parts join them. EnemyActivator listens to nothing and is driven from
 * outside through Activate and Deactivate.
 */
#include "game/world/enemies/enemy_reactions.h"

#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/world/enemies/tree_contract.h"
#include "game/world/targets/group_relations.h"

namespace Tolvan {

void BehaviorTreeEvents::Enabled() {
    subscriptions.Add(enemyHealth->OnDeath, this, &BehaviorTreeEvents::Death);
    subscriptions.Add(enemyDamageable->OnTakeDamage, this, &BehaviorTreeEvents::TakeDamage);
}

void BehaviorTreeEvents::Death() const {
    behaviourTree->Send(EnemyTree::Death);
}

void BehaviorTreeEvents::TakeDamage(float /*damage*/, Target* from) const {
    if (from) behaviourTree->Send(EnemyTree::TakeDamage, Ref<Node>(from->GetNode()), Ref<Target>(from));
}

void CallForHelp::Enabled() {
    // Squared once here to spare a root for each friend; a radius changed while enabled counts
    // only from the next Enabled.
    sqrRadius = radius * radius;
    subscriptions.Add(enemyDamageable->OnTakeDamage, this, &CallForHelp::TakeDamage);
}

void CallForHelp::TakeDamage(float /*damage*/, Target* from) const {
    if (!from) return;
    const Vec3 position = GetNode().Position();
    const auto& relations = *Models().aiTargetGoupsModel;
    // A friend's tree may change the set while it hears the call.
    const std::vector<Ref<Target>> active(Models().targetsModel->ActiveTargets().begin(),
                                          Models().targetsModel->ActiveTargets().end());
    for (const Ref<Target>& other : active) {
        if (!other || other == target) continue;
        if (relations.GetRelation(target->GroupID(), other->GroupID()) != Relation::Friendly) continue;
        const Vec3 offset = other->GetNode().Position() - position;
        // The edge is outside: with radius 20 the limit is 400, so a friend at offset (12, 0, 16)
        // does not hear.
        if (glm::dot(offset, offset) >= sqrRadius) continue;
        const auto* friendEnemy = dynamic_cast<const TargetEnemy*>(other.Get());
        if (!friendEnemy || !friendEnemy->BehaviorTree()) continue;
        friendEnemy->BehaviorTree()->Send(EnemyTree::Help, Ref<Node>(from->GetNode()), Ref<Target>(from));
    }
}

void HitAnimation::Enabled() {
    subscriptions.Add(enemyDamageable->OnTakeDamage, this, &HitAnimation::TakeDamage);
}

void HitAnimation::TakeDamage() {
    animator->SetTrigger("GetHit");
    // Without the reset, a trigger that the animator could not take up at once would stay set and
    // cause a flinch later on.
    StartRoutine(ResetNextFrame());
}

Routine HitAnimation::ResetNextFrame() {
    co_await NextFrame();
    if (animator) animator->ResetTrigger("GetHit");
}

void EnemyExperience::Enabled() {
    subscriptions.Add(enemyDamageable->OnDeathFrom, this, &EnemyExperience::DeathFrom);
}

void EnemyExperience::DeathFrom(Target* from) const {
    if (from && from->TargetID() == TargetID::Player) Models().levelingModel->AddExperience(experience);
}

void EnemyLoot::Enabled() {
    DetachLootChanged();
    subscriptions.Add(enemyHealth->OnDeath, this, &EnemyLoot::Death);
}

void EnemyLoot::Disabled() {
    subscriptions.Clear();
    DetachLootChanged();
}

void EnemyLoot::Death() {
    ItemCollection& main = lootInventory->MainItemCollection();
    main.RemoveAll();
    for (const ItemAmount& loot : lootSettings.GetRandomLoot()) main.AddItem(loot);
    // Listening starts only once the body is filled, as clearing and filling change the collection
    // too, and an empty one would switch the collider off. Detaching first keeps it to one
    // listener.
    DetachLootChanged();
    lootChanged = main.OnUpdate.Add(this, &EnemyLoot::LootChanged);
}

void EnemyLoot::LootChanged() {
    if (!lootInventory->MainItemCollection().IsEmpty()) return;
    if (lootCollider) lootCollider->SetEnabled(false);
    DetachLootChanged();
}

void EnemyLoot::DetachLootChanged() {
    if (const auto listener = lootChanged.lock()) listener->Remove();
    lootChanged.reset();
}

void EnemyActivator::Activate() const {
    // A creature that stands its ground, such as a crab on a rock, walks on no mesh.
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    // The agent goes on before the tree, so that a task that walks at once finds it enabled;
    // Deactivate takes the opposite order.
    behaviorTree->SetEnabled(true);
    enemyHealth->SetHealth(enemyHealth->fullHealth);
}

void EnemyActivator::Deactivate() const {
    behaviorTree->SetEnabled(false);
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    // Switching the animator off and on again binds it afresh and puts the body in its first pose.
    if (animator) {
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }
}

} // namespace Tolvan
