// What armour does to a hit, for the player and enemies alike, and how much of it the player has.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <algorithm>

namespace Tolvan {

class ArmorModel : public Component {
public:
    float minDamage = 5;

    float CalculateDamage(float damage, float armor) const { return std::max(minDamage, damage - armor); }
};

class PlayerArmorModel : public Component {
public:
    float Armor() const { return equipmentArmorBonus + attributArmorBonus; }

    float EquipmentArmorBonus() const { return equipmentArmorBonus; }
    void SetEquipmentArmorBonus(float value) { Set(equipmentArmorBonus, value); }
    float AttributArmorBonus() const { return attributArmorBonus; }
    void SetAttributArmorBonus(float value) { Set(attributArmorBonus, value); }

    Event<> OnArmorChanged;

private:
    void Set(float& bonus, float value) const {
        if (std::exchange(bonus, value) != value) OnArmorChanged.Raise();
    }

    float equipmentArmorBonus = 0;
    float attributArmorBonus = 0;
};

} // namespace Tolvan
