// Whatever can attack or be attacked, and the list of those that are alive.
#pragma once

#include "engine/core/node.h"
#include "game/player/bars/health.h"
#include "game/world/targets/target_ids.h"

#include <span>

namespace Tolvan {

class BehaviourTree;
class IDamageable;

// It is among the active targets while it is enabled and has health.
class Target : public Component {
public:
    Tolvan::TargetID targetID = Tolvan::TargetID::None;
    Tolvan::GroupID groupID = Tolvan::GroupID::None;

    Tolvan::TargetID TargetID() const { return targetID; }
    Tolvan::GroupID GroupID() const { return groupID; }

    // Both are found each time that it is enabled.
    IHealth& Health() const { return *health; }
    IDamageable& Damageable() const;

    Node& TargetTransform() const { return GetNode(); }

    // How high above its node attackers aim.
    virtual float TargetOffsetY() const = 0;

private:
    virtual IHealth* FindHealth() const = 0;

    void Enabled() final;
    void Disabled() final;

    void FollowHealth();

    Ref<IHealth> health;
    Ref<IDamageable> damageable;
    Subscriptions subscriptions;
};

class TargetEnemy final : public Target {
public:
    Ref<BehaviourTree> behaviorTree;
    float targetOffsetY = 1;

    Ref<BehaviourTree> BehaviorTree() const { return behaviorTree; }

    float TargetOffsetY() const override { return targetOffsetY; }
    void SetTargetOffsetY(float value) { targetOffsetY = value; }

private:
    IHealth* FindHealth() const override { return GetNode().FindBelow<IHealth>(); }
};

class TargetPlayer final : public Target {
public:
    float TargetOffsetY() const override { return 1 + targetOffsetAdjusment; }

    float TargetOffsetAdjusment() const { return targetOffsetAdjusment; }
    void SetTargetOffsetAdjusment(float value) { targetOffsetAdjusment = value; }

private:
    IHealth* FindHealth() const override;

    float targetOffsetAdjusment = 0;
};

class TargetsModel : public Component {
public:
    // In the order in which they came. Valid until one is added or removed.
    std::span<const Ref<Target>> ActiveTargets() const { return activeTargets; }

    void AddTarget(Target& target);
    void RemoveTarget(const Target& target);

    // After each of those two, whether or not it changed anything.
    Event<> OnActiveTargetsChanged;

private:
    std::vector<Ref<Target>> activeTargets;
};

} // namespace Tolvan
