#include "game/player/projectiles/projectile_effects.h"

#include "engine/core/time.h"

namespace Tolvan {

namespace {

template <class Effect>
void RemoveAll(const Node& node) {
    node.ForEachComponent([](Component& component) {
        if (dynamic_cast<Effect*>(&component)) component.Destroy();
    });
}

} // namespace

void ProjectileBurnEffect::Enabled() {
    if (!myMagicProjectile) myMagicProjectile = GetNode().Get<MyMagicProjectile>();
    if (MyMagicProjectile* bolt = myMagicProjectile.Get())
        subscriptions.Add(bolt->OnDamagebleCollision, this,
                          [this](Node& struck, const DamageInfo& dealt) { Burn(struck, dealt); });
}

void ProjectileBurnEffect::Burn(Node& struck, const DamageInfo& dealt) const {
    RemoveAll<BurnDamage>(struck);
    struck.Add<BurnDamage>().StartBurn(dealt.damage * relativeDamagePerTick, tickTime, ticks, dealt.fromTarget.Get());
}

void BurnDamage::StartBurn(float newDamagePerTick, float newTickTime, int ticks, Target* newFromTarget) {
    damagePerTick = newDamagePerTick;
    tickTime = newTickTime;
    currentTicks = ticks;
    fromTarget = newFromTarget;
    lastTickTime = Time::Now();
    damageable = GetNode().Get<IDamageable>();
    target = GetNode().FindAbove<Target>();
    isBurning = static_cast<bool>(damageable);
}

void BurnDamage::Frame() {
    if (!isBurning) return;
    if (const Target* burning = target.Get(); burning && burning->IsLive() && burning->Health().IsEmpty()) {
        Finish();
        return;
    }
    IDamageable* intake = damageable.Get();
    if (!intake) {
        Finish();
        return;
    }
    if (Time::Now() - lastTickTime < tickTime - Time::tolerance) return;
    lastTickTime = Time::Now();
    --currentTicks;
    intake->DoDamage({.damage = damagePerTick, .fromTarget = fromTarget});
    // The hit may have ended the burn already, by a death that took the object away.
    if (IsLive() && currentTicks <= 0) Finish();
}

void BurnDamage::Finish() {
    isBurning = false;
    Destroy();
}

} // namespace Tolvan
