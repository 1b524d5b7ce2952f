// What a magic bolt can leave in what it strikes besides the hit itself. A source sits on the bolt and hears it strike
// a damage intake; the effect it then gives the struck object replaces any older one of its kind there.
#pragma once

#include "game/player/projectiles/projectiles.h"

namespace Tolvan {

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

} // namespace Tolvan
