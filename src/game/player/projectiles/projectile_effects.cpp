/*
 * Puts burning, frost and stun on what a magic bolt strikes. Each source subscribes to its bolt's
 * collision event, and on a strike removes older effects of the same kind from the struck node,
 * adds a new one and starts it. From then on the effect runs by itself: the burn counts ticks in
 * Frame and destroys its component at the end, while frost and stun each wait in a routine and
 * undo their change when it ends or the component is disabled.
 */
#include "game/player/projectiles/projectile_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/world/enemies/movement/enemy_run_speed_modificator.h"
#include "game/world/enemies/tree_contract.h"
#include "kits/behaviour/behaviour_tree.h"

namespace Tolvan {

namespace {

template <class Effect>
void RemoveAll(const Node& node) {
    node.ForEachComponent([](Component& component) {
        if (dynamic_cast<Effect*>(&component)) component.Destroy();
    });
}

// Passes on only the struck node, which is all that frost and stun need; the burn subscribes by
// itself because it also needs the damage dealt. Without a bolt nothing is subscribed and the
// source stays idle.
template <class Effect>
void ListenToBolt(Effect& source, Subscriptions& subscriptions, void (Effect::*strike)(Node&) const) {
    if (!source.myMagicProjectile) source.myMagicProjectile = source.GetNode().template Get<MyMagicProjectile>();
    if (MyMagicProjectile* bolt = source.myMagicProjectile.Get())
        subscriptions.Add(bolt->OnDamagebleCollision, &source,
                          [&source, strike](Node& struck, const DamageInfo&) { (source.*strike)(struck); });
}

} // namespace

void ProjectileBurnEffect::Enabled() {
    if (!myMagicProjectile) myMagicProjectile = GetNode().Get<MyMagicProjectile>();
    if (MyMagicProjectile* bolt = myMagicProjectile.Get())
        subscriptions.Add(bolt->OnDamagebleCollision, this,
                          [this](Node& struck, const DamageInfo& dealt) { Burn(struck, dealt); });
}

void ProjectileBurnEffect::Burn(Node& struck, const DamageInfo& dealt) const {
    // Must come before the Add, or it would take away the new burn as well. By default a hit of 50
    // leaves five ticks of 5, one second apart.
    RemoveAll<BurnDamage>(struck);
    struck.Add<BurnDamage>().StartBurn(dealt.damage * relativeDamagePerTick, tickTime, ticks, dealt.fromTarget.Get());
}

void BurnDamage::StartBurn(float newDamagePerTick, float newTickTime, int ticks, Target* newFromTarget) {
    damagePerTick = newDamagePerTick;
    tickTime = newTickTime;
    currentTicks = ticks;
    fromTarget = newFromTarget;
    // Counting from the strike puts the first tick a full interval after the hit.
    lastTickTime = Time::Now();
    damageable = GetNode().Get<IDamageable>();
    target = GetNode().FindAbove<Target>();
    // Without a damage intake on the struck node itself, the burn never starts.
    isBurning = static_cast<bool>(damageable);
}

void BurnDamage::Frame() {
    if (!isBurning) return;
    // A target whose health has run out takes no more ticks. An object with no target above it
    // burns on through its intake alone.
    if (const Target* burning = target.Get(); burning && burning->IsLive() && burning->Health().IsEmpty()) {
        Finish();
        return;
    }
    IDamageable* intake = damageable.Get();
    if (!intake) {
        Finish();
        return;
    }
    // The tolerance lets a frame that falls a hair short of the interval count, instead of putting
    // the tick off by a whole frame.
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

void ProjectileFrostEffect::Enabled() {
    ListenToBolt(*this, subscriptions, &ProjectileFrostEffect::Chill);
}

void ProjectileFrostEffect::Chill(Node& struck) const {
    RemoveAll<FrostSlowDown>(struck);
    struck.Add<FrostSlowDown>().StartSlowDown(moveSpeedMultiplier, duration);
}

void FrostSlowDown::StartSlowDown(float newRunSpeedMultiplier, float newDuration) {
    runSpeedMultiplier = newRunSpeedMultiplier;
    duration = newDuration;
    enemyRunSpeedModificator = GetNode().FindAbove<EnemyRunSpeedModificator>();
    StopSlowDown();
    routine = StartRoutine(SlowDown());
}

Routine FrostSlowDown::SlowDown() {
    if (EnemyRunSpeedModificator* speed = enemyRunSpeedModificator.Get()) speed->AddMultiplier(runSpeedMultiplier);
    co_await Seconds(duration);
    StopSlowDown();
}

void FrostSlowDown::StopSlowDown() {
    // The multiplier is in place only while the routine runs. Both the end of the wait and
    // Disabled lead here, and this check lets only the first of them take it off.
    if (!routine.IsRunning()) return;
    routine.Stop();
    routine = {};
    if (EnemyRunSpeedModificator* speed = enemyRunSpeedModificator.Get()) speed->RemoveMultiplier(runSpeedMultiplier);
}

void ProjectileStunEffect::Enabled() {
    ListenToBolt(*this, subscriptions, &ProjectileStunEffect::Daze);
}

void ProjectileStunEffect::Daze(Node& struck) const {
    // With a chance of 0.3, a draw of 0.25 stuns and one of 0.31 does not. A failed draw leaves an
    // older stun running.
    if (!Stuns(Random().Fraction())) return;
    RemoveAll<Stun>(struck);
    struck.Add<Stun>().StartStun(duration);
}

void Stun::StartStun(float newDuration) {
    duration = newDuration;
    behaviorTree = GetNode().FindAbove<BehaviourTree>();
    const BehaviourTree* tree = behaviorTree.Get();
    // Something without a behaviour tree, such as a plain object, cannot be stunned.
    if (!tree) return;
    stuned = tree->variables.Find<bool>(EnemyTree::Stuned);
    FinishStun();
    routine = StartRoutine(Hold());
}

Routine Stun::Hold() {
    if (stuned) stuned->SetValue(true);
    co_await Seconds(duration);
    FinishStun();
}

void Stun::FinishStun() {
    if (!routine.IsRunning()) return;
    // The variable belongs to the tree, so it is touched only while the tree still exists.
    if (stuned && behaviorTree) stuned->SetValue(false);
    routine.Stop();
    routine = {};
}

} // namespace Tolvan
