// The small parts of an enemy that answer its hurts and its death: the news to its tree, the calls to its friends,
// the flinch, the experience for the player, the loot in the body, and the switch that wakes it and puts it to sleep.
#pragma once

#include "engine/animation/jointed_animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/world/enemies/enemy_damageable.h"
#include "game/world/loot/random_loot_settings.h"
#include "kits/behaviour/behaviour_tree.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

// Tells the tree of the death, and of each hurt that has an attacker.
class BehaviorTreeEvents final : public Component, public Cloneable {
public:
    Ref<EnemyHealth> enemyHealth;
    Ref<EnemyDamageable> enemyDamageable;
    Ref<BehaviourTree> behaviourTree;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Death() const;
    void TakeDamage(float damage, Target* from) const;

    Subscriptions subscriptions;
};

// Calls the friendly enemies around to the attacker.
class CallForHelp final : public Component, public Cloneable {
public:
    Ref<EnemyDamageable> enemyDamageable;
    Ref<BehaviourTree> behaviourTree;
    Ref<Target> target;
    float radius = 20;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void TakeDamage(float damage, Target* from) const;

    float sqrRadius = 0;
    Subscriptions subscriptions;
};

// Flinches at every hurt, through the animator's trigger "GetHit", kept for one frame.
class HitAnimation final : public Component, public Cloneable {
public:
    Ref<EnemyDamageable> enemyDamageable;
    Ref<Animator> animator;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void TakeDamage();
    Routine ResetNextFrame();

    Subscriptions subscriptions;
};

// Gives the player experience for the kill. Kills by other enemies give nothing.
class EnemyExperience final : public Component, public Cloneable {
public:
    Ref<EnemyDamageable> enemyDamageable;
    int experience = 0;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void DeathFrom(Target* from) const;

    Subscriptions subscriptions;
};

// Fills the body with loot at its death, and stops the body being aimed at for loot once it is emptied.
class EnemyLoot final : public Component, public Cloneable {
public:
    Ref<Inventory> lootInventory;
    Ref<EnemyHealth> enemyHealth;
    Ref<Collider> lootCollider;
    RandomLootSettings lootSettings;

private:
    void Enabled() override;
    void Disabled() override;

    void Death();
    void LootChanged();
    void DetachLootChanged();

    Subscriptions subscriptions;
    Subscription lootChanged;
};

// Wakes a pooled enemy at its spawn and puts it to sleep when it goes back.
class EnemyActivator final : public Component, public Cloneable {
public:
    Ref<Tolvan::NavMeshAgent> navMeshAgent;
    Ref<BehaviourTree> behaviorTree;
    Ref<Tolvan::EnemyHealth> enemyHealth;
    Ref<Tolvan::Animator> animator;

    Ref<Tolvan::NavMeshAgent> NavMeshAgent() const { return navMeshAgent; }
    Ref<BehaviourTree> BehaviorTree() const { return behaviorTree; }
    Ref<Tolvan::EnemyHealth> EnemyHealth() const { return enemyHealth; }
    Ref<Tolvan::Animator> Animator() const { return animator; }

    // Agent and tree on, at full health.
    void Activate() const;
    // Tree and agent off, and the body back in its first pose.
    void Deactivate() const;
};

} // namespace Tolvan
