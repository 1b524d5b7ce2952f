/*
 * Holds the record and announces changes to it. The setters write before they raise, so a listener
 * that reads the model back sees the new value, and they raise even when the value is unchanged.
 */
#include "game/player/leveling/leveling_model.h"

namespace Tolvan {

void LevelingModel::SetPlayerLevel(int value) {
    data.playerLevel = value;
    OnLevelChanged.Raise();
}

void LevelingModel::SetPlayerExperience(int value) {
    data.playerExperience = value;
    OnExperienceChanged.Raise();
}

int LevelingModel::GetAllAttributePoints() const {
    int points = 0;
    for (const auto& [level, row] : levelsData)
        if (level <= PlayerLevel()) points += row.attributePoints;
    return points;
}

LevelInfoDictionary LevelingModel::SetupLevels() {
    constexpr int lastLevel = 40;
    constexpr int stepRise = 500;
    constexpr int levelsPerStep = 4;
    LevelInfoDictionary levels;
    int experience = 500;
    int step = stepRise;
    for (int level = 2; level <= lastLevel; ++level) {
        levels[level] = {.experience = experience, .attributePoints = 1, .craftPoints = 1};
        experience += step;
        // Every fourth level makes the steps 500 larger: levels 2 to 5 cost 500, 1000, 1500 and
        // 2000, level 6 costs 2500, and level 7 costs 3500.
        if ((level - 1) % levelsPerStep == 0) step += stepRise;
    }
    return levels;
}

// A record fills the data through Fields and not through the setters, so both events are raised
// here.
void LevelingModel::ApplyRecord() {
    OnLevelChanged.Raise();
    OnExperienceChanged.Raise();
}

const PlayerLevelInfo* LevelingModel::Row(int level) const {
    const auto row = levelsData.find(level);
    return row == levelsData.end() ? nullptr : &row->second;
}

} // namespace Tolvan
