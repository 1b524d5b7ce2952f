// What a worn or held item adds to the player: lines of an attribute kind and a value, as the items table gives them
// under "EquipmentAttributes".
#pragma once

#include "kits/inventory/inventory.h"

#include <array>
#include <cstdint>

namespace Tolvan {

enum class EquipmentAttributeType : std::int32_t {
    Health = 0,
    Mana = 1,
    Water = 2,
    Food = 3,
    Armor = 4,
    MeleeAttack = 5,
    RangeAttack = 6,
    MagicAttack = 7,
    CritChance = 8,
    Stamina = 9,
};

inline constexpr std::size_t equipmentAttributeTypeCount = 10;

struct EquipmentAttribute {
    EquipmentAttributeType attributeType = EquipmentAttributeType::Health;
    // A key of "Other Table": the line's name in the item's description.
    std::string name;
    float value = 0;
};

using EquipmentAttributes = std::vector<EquipmentAttribute>;

inline constexpr std::string_view equipmentAttributesName = "EquipmentAttributes";

// The item's lines, with those of a kind the game does not know left out; empty for an item without any.
EquipmentAttributes ReadEquipmentAttributes(const Item& item);

// A sum for each kind.
class EquipmentAttributeSums {
public:
    void Clear() { sums.fill(0); }
    void Add(const EquipmentAttribute& line) { sums[Index(line.attributeType)] += line.value; }
    float operator[](EquipmentAttributeType type) const { return sums[Index(type)]; }

private:
    static std::size_t Index(EquipmentAttributeType type) { return static_cast<std::size_t>(type); }

    std::array<float, equipmentAttributeTypeCount> sums{};
};

} // namespace Tolvan
