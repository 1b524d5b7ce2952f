/*
 * Takes a hit off the player's health, tells the listeners and plays the hit sound, unless a flag
 * or health already at 0 blocks it. Invulnerability ends by itself through a routine, while
 * immunity stays until it is switched off.
 */
#include "game/player/damage/player_damageable.h"

#include "engine/audio/audio.h"
#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/armor.h"

namespace Tolvan {

void PlayerDamageable::DoDamage(const DamageInfo& info) {
    PlayerHealthModel& health = *Models().playerHealthModel;
    // The health check keeps a hit on a dead player from raising OnDeathFrom again.
    if (immunity || invulnerability || health.Health() <= 0) return;

    const float armor = Models().playerArmorModel->Armor();
    const float damage = info.ignorArmor ? info.damage : Models().armorModel->CalculateDamage(info.damage, armor);
    health.SetHealth(health.Health() - damage);
    OnTakeDamage.Raise(damage, info.fromTarget.Get());
    if (health.IsEmpty()) OnDeathFrom.Raise(info.fromTarget.Get());
    Audio::Instance().PlayOneShot(hitSound, *Models().playerGO);
}

void PlayerDamageable::SetInvulnerability(float time) {
    // Switched off, it could not run the routine that ends it.
    if (!IsLive()) return;
    invulnerability = true;
    StartRoutine(After(Seconds(time), [this] { invulnerability = false; }));
}

// Stopping the routines also stops the one that would clear the flag, so it is cleared here;
// otherwise the player would come back invulnerable for good.
void PlayerDamageable::Disabled() {
    StopAllRoutines();
    invulnerability = false;
}

} // namespace Tolvan
