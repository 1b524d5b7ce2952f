/*
 * Keeps the points spent on each talent and turns a count into a bonus through the authored table.
 * A write changes the record first and then raises OnSpendedPointsChanged, which is how the
 * talents window and the badge hear of it. Reads add no entry, so a missing talent and a count of
 * zero look alike to callers.
 */
#include "game/player/talents/player_attributes_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace Tolvan {

int PlayerAttributesModel::GetSpendedPoints(AttributeType type) const {
    const auto spent = data.attributeSpendedPoints.find(type);
    return spent == data.attributeSpendedPoints.end() ? 0 : spent->second;
}

// Summed wide, since a saved game's counts can be anything.
int PlayerAttributesModel::GetAllSpendedAttributesPoints() const {
    const std::int64_t sum =
        std::accumulate(data.attributeSpendedPoints.begin(), data.attributeSpendedPoints.end(), std::int64_t{0},
                        [](std::int64_t total, const auto& spent) { return total + spent.second; });
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void PlayerAttributesModel::SetSpendedPoints(AttributeType type, int points) {
    data.attributeSpendedPoints[type] = points;
    OnSpendedPointsChanged.Raise();
}

void PlayerAttributesModel::ResetAllPoints() {
    std::vector<AttributeType> spent;
    // The keys are copied first because each SetSpendedPoints below raises the event, and a
    // listener may then touch the map.
    for (const auto& entry : data.attributeSpendedPoints) spent.push_back(entry.first);
    for (const AttributeType type : spent) SetSpendedPoints(type, 0);
    // Raised once more, so that listeners hear of a reset even when the record was empty.
    OnSpendedPointsChanged.Raise();
}

float PlayerAttributesModel::GetAttributeBonusValue(AttributeType type, int spendedPoints) const {
    const AttributeLevelsData* settings = FindSettings(type);
    // Counts below one must leave here: cast to size_t, a negative one would turn huge and earn
    // the last level's bonus.
    if (!settings || spendedPoints < 1 || settings->levelsData.empty()) return 0;
    // With three levels, 2 points read index 1, and 7 points are held to 3 and read index 2.
    const auto level = std::min<std::size_t>(static_cast<std::size_t>(spendedPoints), settings->levelsData.size());
    return settings->levelsData[level - 1].attributeBonus;
}

const AttributeLevelsData* PlayerAttributesModel::FindSettings(AttributeType type) const {
    const auto found = std::ranges::find(attributeLevelDataSettings, type, &AttributeLevelsData::attributeType);
    return found == attributeLevelDataSettings.end() ? nullptr : &*found;
}

// A talent that has left the game gives its points back.
void PlayerAttributesModel::ApplyRecord() {
    // Nothing is learnt fewer than no times.
    for (auto& [type, points] : data.attributeSpendedPoints)
        if (points < 0 || (points != 0 && !FindSettings(type))) points = 0;
    OnSpendedPointsChanged.Raise();
}

} // namespace Tolvan
