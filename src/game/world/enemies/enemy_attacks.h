// How an enemy strikes its foe: a blow, an arrow or a bolt, at the moment its attack animation marks "AttackTarget".
// Every strike checks the range itself, so an animation that plays on after the foe has stepped away does nothing.
#pragma once

#include "engine/core/layer_mask.h"
#include "game/framework/layers.h"
#include "game/world/enemies/enemy_sound.h"
#include "game/world/enemies/tree_contract.h"
#include "kits/behaviour/behaviour_tree.h"

#include <string>

namespace Tolvan {

// The clip mark of an attack animation at which the strike lands, raised on the enemy's node.
inline constexpr EventName<> AttackTargetMark{"AttackTarget"};

class EnemyAttackBase : public Component {
public:
    // One strike, before armour.
    float attack = 5;
    Ref<BehaviourTree> behaviorTree;
    Ref<Target> ownTarget;

    // The foe is there and within the tree's attack range.
    bool CatAttackTarget() const;

protected:
    EnemyAttackBase() = default;
    EnemyAttackBase(const EnemyAttackBase& original)
        : Component(original),
          attack(original.attack),
          behaviorTree(original.behaviorTree),
          ownTarget(original.ownTarget) {}

    Node* TargetObject() const { return targetObject ? targetObject->Value().Get() : nullptr; }

    void Created() override;
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    virtual void AttackTarget() = 0;

private:
    // Both are found when it is created; without them it never strikes.
    SharedVariable<EnemyTree::TargetObjectType>* targetObject = nullptr;
    SharedVariable<float>* attackRange = nullptr;
    Subscriptions subscriptions;
};

// A blow that lands at once, with no collision, on whatever the foe takes its damage through.
class EnemyMeleeAttack final : public EnemyAttackBase, public Cloneable {
protected:
    void AttackTarget() override;
};

// Where a shot at a foe aims, and what all shots need.
struct EnemyShot {
    // The name under which the projectile's template is in the pool.
    std::string projectileTemplate;
    Ref<Node> shootPoint;
    // Metres a second.
    float projectileVelocity = 8;
    // Above a target object that is no Target.
    float targetOffsetY = 1;
    LayerMask impactLayers{Layer::Default, Layer::Ground, Layer::Player, Layer::Enemy};
};

class EnemyArcherAttack final : public EnemyAttackBase, public Cloneable {
public:
    EnemyShot shot;
    // The fall that the aim reckons with, in metres a second squared: the arrow's own, for the arc to meet the foe.
    float projectileGravity = 5;
    Ref<EnemySound> enemySound;

    void PlayBowReleaseSound() const;

    // Along the lower arc that reaches the foe, flat when none does, and forward without a foe.
    Vec3 GetVelocity(const Node* target) const;

protected:
    void AttackTarget() override;
};

class EnemyMagicAttack final : public EnemyAttackBase, public Cloneable {
public:
    EnemyShot shot;

    // Straight at the foe, and forward without one.
    Vec3 GetVelocity(const Node* target) const;

protected:
    void AttackTarget() override;
};

} // namespace Tolvan
