/*
 * Works out a hit in one pass: the model forwards the call to the controller's static function,
 * which adds the bonus of the attack's kind and then rolls for a critical. The controller must be
 * enabled first, since it installs that function and clears it again when disabled.
 */
#include "game/player/attack/attack_damage.h"

#include "engine/core/failure.h"
#include "engine/core/random.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

CalculateDamageResult PlayerAttackDamageModel::CalculateDamage(float baseDamage, AttackType type) const {
    Require(static_cast<bool>(OnCalculateDamage), "a weapon hit while PlayerAttackDamageController was off");
    return OnCalculateDamage(baseDamage, type);
}

float PlayerAttackBonusesModel::AttackBonus(AttackType type) const {
    switch (type) {
    case AttackType::Melee: return MeleeAttackBonus();
    case AttackType::Ranged: return RangeAttackBonus();
    case AttackType::Magic: return MagicAttackBonus();
    }
    return 0;
}

bool PlayerAttackCriticalModel::RollForCriticalDamage(float damage, float& result) const {
    // At the default chance of 5 and multiplier of 2, a roll of 4 turns 10 damage into 20, and a
    // roll of 6 leaves it at 10.
    const bool critical = Random().Between(0, 100) <= CriticalChance();
    result = critical ? CriticalMultiplier() * damage : damage;
    return critical;
}

void PlayerAttackDamageController::Enabled() {
    Models().playerAttackDamageModel->OnCalculateDamage = &PlayerAttackDamageController::CalculateDamage;
}

void PlayerAttackDamageController::Disabled() {
    Models().playerAttackDamageModel->OnCalculateDamage = nullptr;
}

CalculateDamageResult PlayerAttackDamageController::CalculateDamage(float baseDamage, AttackType type) {
    CalculateDamageResult result;
    // The bonus goes in before the roll, so a critical multiplies it too: base 10 and bonus 5 give
    // 30 at a multiplier of 2.
    result.isCritical = Models().playerAttackCriticalModel->RollForCriticalDamage(
        baseDamage + Models().playerAttackBonusesModel->AttackBonus(type), result.damage);
    return result;
}

} // namespace Tolvan
