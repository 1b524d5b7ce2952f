// The player's level and the experience gathered towards the next, over the authored table of levels.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

#include <map>

namespace Tolvan {

// The step up to one level.
struct PlayerLevelInfo {
    // Counted from 0 within the level below.
    int experience = 0;
    // Talent points granted on reaching it.
    int attributePoints = 0;
    // Carried by the table for balancing; craft points come from the level alone.
    int craftPoints = 0;
    float healthPoints = 0;

    bool operator==(const PlayerLevelInfo&) const = default;
};

// By the level that a row leads to. Level 1 needs none, and the first missing row ends the climb.
using LevelInfoDictionary = std::map<int, PlayerLevelInfo>;

struct LevelingData {
    int playerLevel = 1;
    // Within the current level.
    int playerExperience = 0;

    void Fields(auto& field) {
        field("playerLevel", playerLevel);
        field("playerExperience", playerExperience);
    }
};

class LevelingModel final : public RecordSaver<LevelingData> {
public:
    LevelInfoDictionary levelsData;

    // Only announces the amount. LevelingController applies it while it is switched on.
    void AddExperience(int amount) const { OnAddExperience.Raise(amount); }

    int PlayerLevel() const { return data.playerLevel; }
    void SetPlayerLevel(int value);
    int PlayerExperience() const { return data.playerExperience; }
    void SetPlayerExperience(int value);

    void LevelUP() const { OnLevelUP.Raise(); }

    // None when the table has no such row.
    const PlayerLevelInfo* TryGetCurrentLevelInfo() const { return Row(PlayerLevel()); }
    const PlayerLevelInfo* TryGetNexLevelInfo() const { return Row(PlayerLevel() + 1); }
    bool IsLastLevel() const { return TryGetNexLevelInfo() == nullptr; }

    // Of every row up to the current level.
    int GetAllAttributePoints() const;

    const LevelInfoDictionary& LevelsData() const { return levelsData; }

    // The rule that the authored table follows, for whoever rebalances it.
    static LevelInfoDictionary SetupLevels();

    Event<> OnLevelChanged;
    Event<> OnLevelUP;
    Event<> OnExperienceChanged;
    Event<int> OnAddExperience;

private:
    void ApplyRecord() override;

    const PlayerLevelInfo* Row(int level) const;
};

} // namespace Tolvan
