/*
 * Hits from the hit boxes pass a gate that opens again at each physics step, while direct hits go
 * straight to DoDamage. That takes off armour, lowers the health and tells of the hurt, then
 * either announces the kill, here and on the shared enemies model, or plays the hit sound.
 */
#include "game/world/enemies/enemy_damageable.h"

#include "game/framework/models_holder.h"
#include "game/player/damage/armor.h"
#include "game/world/enemies/enemies_model.h"

namespace Tolvan {

void EnemyDamageable::Created() {
    enemySound = GetNode().FindBelow<EnemySound>();
}

void EnemyDamageable::Enabled() {
    damageMediators = GetNode().FindAllBelow<DamageMediator>();
    for (const Ref<DamageMediator>& mediator : damageMediators) {
        // Aiming at any hit box outlines the whole enemy.
        mediator->SetOutlineTarget(this);
        hitBoxes.Add(mediator->OnTakeDamage, this, &EnemyDamageable::HitBoxTookDamage);
    }
}

void EnemyDamageable::Disabled() {
    hitBoxes.Clear();
    OnDeactivate.Raise(*this);
}

void EnemyDamageable::HitBoxTookDamage(const DamageInfo& damageInfo) {
    if (damageTaken) return;
    DoDamage(damageInfo);
    damageTaken = true;
}

void EnemyDamageable::SetMediatorsActive(bool value) const {
    for (const Ref<DamageMediator>& mediator : damageMediators)
        if (mediator) mediator->SetColliderEnabled(value);
}

void EnemyDamageable::DoDamage(const DamageInfo& damageInfo) {
    const float before = enemyHealth->Health();
    if (before <= 0) return;
    float damage = damageInfo.damage;
    if (!damageInfo.ignorArmor) damage = Models().armorModel->CalculateDamage(damage, armor);
    // The health raises its own change and death events inside this call, so their listeners run
    // before those of OnTakeDamage and OnDeathFrom.
    enemyHealth->SetHealth(before - damage);
    Target* from = damageInfo.fromTarget.Get();
    OnTakeDamage.Raise(damage, from);
    // The exact test works because health is clamped: 5 health less 8 damage gives 0, though
    // OnTakeDamage reports 8.
    if (enemyHealth->Health() == 0) {
        OnDeathFrom.Raise(from);
        Models().enemiesModel->EnemyDeathFrom(*enemyTarget, from);
        return;
    }
    if (enemySound) enemySound->PlaySound(EnemySoundID::TakeHit);
}

} // namespace Tolvan
