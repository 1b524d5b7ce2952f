// What the equipped items do to the player: their attribute lines become the bonuses of the bars, the armour and the
// attacks, and they wear with every hit taken, every use and every death.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"
#include "game/player/attack/equipment_attributes.h"

namespace Tolvan {

class PlayerDamageable;

class EquipmentDamageModel final : public Component {
public:
    // Durability lost per hit taken and per use.
    float equipmentDamage = 1;

    float EquipmentDamage() const { return equipmentDamage; }

    // The held items report each use; which one is used does not matter, since only the hand's item wears. A look of
    // no item reports none.
    void FPItemUsed(const ItemDefinition* definition) const { OnFPItemUsed.Raise(definition); }

    Event<const ItemDefinition*> OnFPItemUsed;
};

// Sums the lines of everything in hand and worn, and writes each sum where it belongs.
class EquipmentBonusesController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    void Recompute();

    Ref<Inventory> inventory;
    ItemCollection* weapons = nullptr;
    ItemCollection* armor = nullptr;
    EquipmentAttributeSums sums;
    Subscriptions subscriptions;
};

// Wears what is equipped, and takes away what breaks.
class EquipmentDamageController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    void WearRandomArmor();
    void WearWeapon();
    void WearAfterDeath();
    // Gives whether it broke.
    bool Wear(ItemSlotCollection& slots, std::size_t slot, float amount);
    void WearWeaponBy(float amount);

    Ref<Inventory> inventory;
    Ref<PlayerDamageable> playerDamageable;
    ItemSlotCollection* armorSlots = nullptr;
    ItemSlotCollection* weaponSlots = nullptr;
    Subscriptions subscriptions;
};

} // namespace Tolvan
