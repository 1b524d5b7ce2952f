// Talents: the points that the player has spent on each, over the authored table of what each level of a talent gives.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/sprite.h"
#include "kits/saving/record_saver.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Tolvan {

enum class AttributeType : std::int32_t {
    Health = 1,
    Mana = 2,
    Food = 3,
    Water = 4,
    MeleeAttack = 5,
    RangeAttack = 6,
    MagicAttack = 7,
    Stamina = 8,
    CritChance = 9,
    IncreasedFallHeight = 10,
    Armor = 11,
    IncreasedMoveSpeed = 12,
    Acrobatics = 13,
};

struct AttributeLevelData {
    int openPlayerLevel = 1;
    // The talent's whole bonus once this level is learned: levels do not add up.
    float attributeBonus = 0;
};

struct AttributeLevelsData {
    AttributeType attributeType = AttributeType::Health;
    Sprite Icon;
    // Keys of "Other Table".
    std::string name;
    std::string valueName;
    std::string description;
    // In the order of learning.
    std::vector<AttributeLevelData> levelsData;
};

using AttributeTypeIntDictionary = std::map<AttributeType, int>;

struct PlayerAttributesData {
    // A talent without an entry has none.
    AttributeTypeIntDictionary attributeSpendedPoints;

    void Fields(auto& field) { field("attributeSpendedPoints", attributeSpendedPoints); }
};

class PlayerAttributesModel final : public RecordSaver<PlayerAttributesData> {
public:
    int resetOnePointPrice = 3;
    // In the order of the window.
    std::vector<AttributeLevelsData> attributeLevelDataSettings;

    // PlayerAttributesController answers both while it is switched on.
    std::function<int()> OnGetAvailableFreePoints;
    std::function<bool(AttributeType)> OnCanUpgradeAttribute;

    int GetSpendedPoints(AttributeType type) const;
    int GetAllSpendedAttributesPoints() const;
    // Checks nothing: the window's learn button is the gate.
    void SetSpendedPoints(AttributeType type, int points);
    void ResetAllPoints();

    // The bonus of the highest level learned; points beyond the last level keep its bonus.
    float GetAttributeBonusValue(AttributeType type) const {
        return GetAttributeBonusValue(type, GetSpendedPoints(type));
    }
    float GetAttributeBonusValue(AttributeType type, int spendedPoints) const;

    // None when the table has no entry of that type.
    const AttributeLevelsData* FindSettings(AttributeType type) const;

    int GetAvailableFreePoints() const { return OnGetAvailableFreePoints ? OnGetAvailableFreePoints() : 0; }
    bool CanUpgradeAttribute(AttributeType type) const { return OnCanUpgradeAttribute && OnCanUpgradeAttribute(type); }

    int ResetOnePointPrice() const { return resetOnePointPrice; }
    const std::vector<AttributeLevelsData>& AttributeLevelDataSettings() const { return attributeLevelDataSettings; }

    Event<> OnSpendedPointsChanged;

private:
    void ApplyRecord() override;
};

} // namespace Tolvan
