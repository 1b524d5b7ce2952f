/*
 * Gives each shot its damage at launch and reports the wear of the bow and runes. While enabled,
 * the bow and the projectile rune listen on the player's node for their kind of projectile and
 * work out its damage from the attack value read at creation. The heal rune launches nothing and
 * acts directly on use.
 */
#include "game/player/items/fp_ranged.h"

#include "game/framework/models_holder.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/bars/bar_models.h"
#include "game/player/projectiles/projectiles.h"

namespace Tolvan {

namespace {

float DamageOf(float weaponAttack, AttackType type) {
    return Models().playerAttackDamageModel->CalculateDamage(weaponAttack, type).damage;
}

} // namespace

void FPBow::Created() {
    FPItemBase::Created();
    Read("Attack", weaponAttack);
}

// Every arrow wears the bow once more, on top of the use that drew it.
void FPBow::Enabled() {
    FPItemBase::Enabled();
    // The base keeps its own player reference private, so the node is fetched again. Without a
    // player, nothing is subscribed.
    if (Node* player = Models().playerGO.Get())
        launches.Add(player->NamedEvent(ArrowProjectileInitialized), this, [this](ArrowProjectile& arrow) {
            arrow.SetDamageInfo({.damage = DamageOf(weaponAttack, AttackType::Ranged), .fromTarget = playerTarget});
            ReportUse();
        });
}

void FPBow::Disabled() {
    // These listeners are separate from the base's, so both sets have to be cleared; otherwise a
    // bow that was put away would go on setting the damage of new arrows.
    launches.Clear();
    FPItemBase::Disabled();
}

void FPProjectileRune::Created() {
    FPItemBase::Created();
    Read("Attack", weaponAttack);
}

void FPProjectileRune::Enabled() {
    FPItemBase::Enabled();
    if (Node* player = Models().playerGO.Get())
        launches.Add(player->NamedEvent(MagicProjectileInitialized), this, [this](MyMagicProjectile& bolt) {
            // No wear is reported here, unlike for the bow: a use that launches one bolt counts
            // once, while one that launches one arrow counts twice.
            bolt.SetDamageInfo({.damage = DamageOf(weaponAttack, AttackType::Magic), .fromTarget = playerTarget});
        });
}

void FPProjectileRune::Disabled() {
    launches.Clear();
    FPItemBase::Disabled();
}

// The health model keeps it to full health.
void FPHealRune::OnItemUsed() {
    // Reported without a look at health, so a use at full health wears the rune as well.
    ReportUse();
    PlayerHealthModel& health = *Models().playerHealthModel;
    // With full health at 100, healing 50 from 80 ends at 100.
    health.SetHealth(health.Health() + healAmount);
}

} // namespace Tolvan
