// Puts an enemy into the water that it wades or swims in: its model sinks to the depth, it runs slower while it swims,
// its animation blends to the swimming layer, and a body that dies swimming settles lower in the water.
#pragma once

#include "engine/core/node.h"
#include "kits/tween/tween.h"

namespace Tolvan {

class Animator;
class EnemyHealth;
class EnemyRunSpeedModificator;
class WaterDetector;

class EnemySwimController final : public Component, public Cloneable {
public:
    Ref<WaterDetector> waterDetector;
    Ref<Animator> animator;
    // The visible model, a child of the enemy's node.
    Ref<Node> viewTransform;
    Ref<EnemyHealth> enemyHealth;
    Ref<EnemyRunSpeedModificator> enemyRunSpeedModificator;
    float swimRunSpeedMultiplier = 0.5f;
    // The model's local height once a body that died swimming has settled.
    float swimDeathOffset = -0.3f;
    float swimDeathOffsetDelay = 1;

private:
    void Enabled() override;
    void Disabled() override;

    void UpdateWaterOffset() const;
    void UpdateSpeed() const;
    void UpdateAnimation();
    void SettleDead();

    void SetModelHeight(float height) const;

    int groundLayerIndex = -1;
    int waterLayerIndex = -1;
    TweenHandle layerTween;
    TweenHandle deathTween;
    Subscriptions subscriptions;
};

} // namespace Tolvan
