// The damage of one of the player's hits: a weapon's base attack, the flat bonus of its kind from equipment and
// talents, and a roll for a critical hit.
#pragma once

#include "engine/core/event.h"
#include "game/framework/controllers/controller_base.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Tolvan {

enum class AttackType : std::int32_t { Melee = 0, Ranged = 1, Magic = 2 };

struct CalculateDamageResult {
    float damage = 0;
    bool isCritical = false;
};

// Weapons ask it for every hit. PlayerAttackDamageController answers while it is switched on.
class PlayerAttackDamageModel final : public Component {
public:
    std::function<CalculateDamageResult(float baseDamage, AttackType type)> OnCalculateDamage;

    CalculateDamageResult CalculateDamage(float baseDamage, AttackType type) const;
};

// Each kind of attack has a part from what is worn and a part from talents. Neither is saved: both are rebuilt.
class PlayerAttackBonusesModel final : public Component {
public:
    float MeleeAttackBonus() const { return equipmentMeleeAttackBonus + playerAttributesMeleeAttackBonus; }
    float RangeAttackBonus() const { return equipmentRangeAttackBonus + playerAttributesRangeAttackBonus; }
    float MagicAttackBonus() const { return equipmentMagicAttackBonus + playerAttributesMagicAttackBonus; }
    // Nothing for a kind outside the three.
    float AttackBonus(AttackType type) const;

    float EquipmentMeleeAttackBonus() const { return equipmentMeleeAttackBonus; }
    void SetEquipmentMeleeAttackBonus(float value) { Set(equipmentMeleeAttackBonus, value, OnMeleeAttackBonusChanged); }
    float PlayerAttributesMeleeAttackBonus() const { return playerAttributesMeleeAttackBonus; }
    void SetPlayerAttributesMeleeAttackBonus(float value) {
        Set(playerAttributesMeleeAttackBonus, value, OnMeleeAttackBonusChanged);
    }

    float EquipmentRangeAttackBonus() const { return equipmentRangeAttackBonus; }
    void SetEquipmentRangeAttackBonus(float value) { Set(equipmentRangeAttackBonus, value, OnRangeAttackBonusChanged); }
    float PlayerAttributesRangeAttackBonus() const { return playerAttributesRangeAttackBonus; }
    void SetPlayerAttributesRangeAttackBonus(float value) {
        Set(playerAttributesRangeAttackBonus, value, OnRangeAttackBonusChanged);
    }

    float EquipmentMagicAttackBonus() const { return equipmentMagicAttackBonus; }
    void SetEquipmentMagicAttackBonus(float value) { Set(equipmentMagicAttackBonus, value, OnMagicAttackBonusChanged); }
    float PlayerAttributesMagicAttackBonus() const { return playerAttributesMagicAttackBonus; }
    void SetPlayerAttributesMagicAttackBonus(float value) {
        Set(playerAttributesMagicAttackBonus, value, OnMagicAttackBonusChanged);
    }

    Event<> OnMeleeAttackBonusChanged;
    Event<> OnRangeAttackBonusChanged;
    Event<> OnMagicAttackBonusChanged;

private:
    static void Set(float& part, float value, const Event<>& changed) {
        if (std::exchange(part, value) != value) changed.Raise();
    }

    float equipmentMeleeAttackBonus = 0;
    float playerAttributesMeleeAttackBonus = 0;
    float equipmentRangeAttackBonus = 0;
    float playerAttributesRangeAttackBonus = 0;
    float equipmentMagicAttackBonus = 0;
    float playerAttributesMagicAttackBonus = 0;
};

// Chances are in per cent.
class PlayerAttackCriticalModel final : public Component {
public:
    float defualtCriticalChance = 5;
    float defualtCriticalMultiplier = 2;

    float CriticalChance() const {
        return defualtCriticalChance + equipmentCriticalChanceBonus + playerAttributesCriticalChanceBonus;
    }
    float CriticalMultiplier() const { return defualtCriticalMultiplier; }

    float EquipmentCriticalChanceBonus() const { return equipmentCriticalChanceBonus; }
    void SetEquipmentCriticalChanceBonus(float value) { Set(equipmentCriticalChanceBonus, value); }
    float PlayerAttributesCriticalChanceBonus() const { return playerAttributesCriticalChanceBonus; }
    void SetPlayerAttributesCriticalChanceBonus(float value) { Set(playerAttributesCriticalChanceBonus, value); }

    // Gives the damage after the roll, and whether it was critical. A roll of exactly 0 is critical at any chance.
    bool RollForCriticalDamage(float damage, float& result) const;

    Event<> OnCriticalChanceChanged;

private:
    void Set(float& part, float value) const {
        if (std::exchange(part, value) != value) OnCriticalChanceChanged.Raise();
    }

    float equipmentCriticalChanceBonus = 0;
    float playerAttributesCriticalChanceBonus = 0;
};

// Adds the bonus of the attack's kind and rolls for a critical. Armour is the target's business.
class PlayerAttackDamageController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    static CalculateDamageResult CalculateDamage(float baseDamage, AttackType type);
};

} // namespace Tolvan
