// What a magic bolt can leave in what it strikes besides the hit itself. A source sits on the bolt and hears it strike
// a damage intake; the effect it then gives the struck object replaces any older one of its kind there.
#pragma once

#include "game/player/projectiles/projectiles.h"
#include "kits/behaviour/shared_variables.h"

namespace Tolvan {

class BehaviourTree;
class EnemyRunSpeedModificator;

class ProjectileBurnEffect : public Component {
public:
    // Found on its own node when none is set.
    Ref<MyMagicProjectile> myMagicProjectile;
    // Of the bolt's hit before armour, for each tick.
    float relativeDamagePerTick = 0.1f;
    float tickTime = 1;
    std::int32_t ticks = 5;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Burn(Node& struck, const DamageInfo& dealt) const;

    Subscriptions subscriptions;
};

// Deals its ticks through the object's own damage intake, so that armour and a hit box's limits apply to each.
class BurnDamage : public Component {
public:
    void StartBurn(float damagePerTick, float tickTime, int ticks, Target* fromTarget);

    bool IsBurning() const { return isBurning; }
    int CurrentTicks() const { return currentTicks; }

private:
    void Frame() override;
    void Disabled() override { isBurning = false; }

    void Finish();

    float damagePerTick = 0;
    float tickTime = 1;
    Ref<Target> fromTarget;
    bool isBurning = false;
    Ref<IDamageable> damageable;
    Ref<Target> target;
    std::int32_t currentTicks = 0;
    // Game time, of the strike or of the last tick.
    double lastTickTime = 0;
};

class ProjectileFrostEffect : public Component {
public:
    // Found on its own node when none is set.
    Ref<MyMagicProjectile> myMagicProjectile;
    float moveSpeedMultiplier = 0.5f;
    float duration = 2;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Chill(Node& struck) const;

    Subscriptions subscriptions;
};

// Slows the run of whatever enemy it was put on for a while; anything else, such as the player, it leaves alone.
class FrostSlowDown : public Component {
public:
    void StartSlowDown(float runSpeedMultiplier, float duration);
    void StopSlowDown();

    bool IsSlowingDown() const { return routine.IsRunning(); }

private:
    void Disabled() override { StopSlowDown(); }

    Routine SlowDown();

    float runSpeedMultiplier = 1;
    float duration = 0;
    Ref<EnemyRunSpeedModificator> enemyRunSpeedModificator;
    RoutineHandle routine;
};

class ProjectileStunEffect : public Component {
public:
    // Found on its own node when none is set.
    Ref<MyMagicProjectile> myMagicProjectile;
    float duration = 2;
    // Of a hit that stuns, from 0 to 1.
    float stunChance = 0.3f;

    // Whether a draw from 0 to 1 stuns.
    bool Stuns(float draw) const { return draw <= stunChance; }

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Daze(Node& struck) const;

    Subscriptions subscriptions;
};

// Holds a creature's tree still for a while, through the tree's own "Stuned", which its authored branches obey.
class Stun : public Component {
public:
    void StartStun(float duration);
    void FinishStun();

    bool IsStunning() const { return routine.IsRunning(); }

private:
    void Disabled() override { FinishStun(); }

    Routine Hold();

    Ref<BehaviourTree> behaviorTree;
    float duration = 0;
    SharedVariable<bool>* stuned = nullptr;
    RoutineHandle routine;
};

} // namespace Tolvan
