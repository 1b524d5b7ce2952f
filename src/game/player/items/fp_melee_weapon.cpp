/*
 * Takes a swing from the aim probe to its effect: InReach finds the collider, and Strike hurts it
 * if it can be hurt. A tool does the same first and then mines the node if it is of the tool's
 * kind. Attack, range and mining rate are read from the item once, at creation.
 */
#include "game/player/items/fp_melee_weapon.h"

#include "engine/audio/audio.h"
#include "engine/core/node.h"
#include "game/framework/models_holder.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/damage/damage_info.h"

namespace Tolvan {

void FPMeleeWeapon::Created() {
    FPItemBase::Created();
    Read("Attack", weaponAttack);
    Read("Range", range);
}

Collider* FPMeleeWeapon::InReach() const {
    const RaycastModel& aim = *Models().raycastModel;
    // A target at exactly the range still counts as within reach.
    if (!aim.HasHitObject() || aim.HitDistance() > range) return nullptr;
    return aim.HitCollider();
}

bool FPMeleeWeapon::Strike(const Collider& hit) const {
    auto* damageable = hit.GetNode().Get<IDamageable>();
    if (!damageable) return false;
    const float damage = Models().playerAttackDamageModel->CalculateDamage(weaponAttack, AttackType::Melee).damage;
    damageable->DoDamage({.damage = damage, .fromTarget = playerTarget, .ignorArmor = false});
    // Reached only when damage was dealt, so a swing at a bare wall does not wear the weapon.
    ReportUse();
    return true;
}

void FPMeleeWeapon::OnItemUsed() {
    const Collider* hit = InReach();
    if (!hit) return;
    // The result is not needed: the sound plays for whatever is in reach, hurt or not.
    Strike(*hit);
    PlayHitSound();
}

void FPMeleeWeapon::PlayHitSound() const {
    if (audiosourceObject && hitSound) Audio::Instance().PlayOneShot(hitSound, *audiosourceObject);
}

void FPTool::Created() {
    // Has to come first, since it caches the definition that Read uses.
    FPMeleeWeapon::Created();
    Read("MineRate", mineRate);
}

void FPTool::OnItemUsed() {
    FPMeleeWeapon::OnItemUsed();
    // The strike may have ended what was hit, so the probe is asked again.
    const Collider* hit = InReach();
    if (!hit) return;
    auto* node = hit->GetNode().Get<MineableResources>();
    // The wrong kind of tool neither mines the node nor is worn by trying.
    if (!node || node->GetToolType() != toolType) return;
    node->ToolUse(mineRate, Models().raycastModel->HitPoint());
    ReportUse();
}

} // namespace Tolvan
