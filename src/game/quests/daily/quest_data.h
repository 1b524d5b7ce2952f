// A daily quest as the table authors it, and the pools they are drawn from by the player's level.
#pragma once

#include "engine/ui/sprite.h"
#include "game/quests/conditions/quest_condition_data.h"

#include <string>
#include <vector>

namespace Tolvan {

struct QuestData {
    std::string Id;
    // In "Other Table".
    std::string Description;
    Sprite Icon;
    int CompleteProgress = 1;
    int CoinsReward = 10;
    int ExperienceReward = 100;
    IQuestConditionData QuestConditionData;
};

struct QuestLevelPoolData {
    // The lowest player level that the pool is meant for.
    int level = 1;
    std::vector<QuestData> quests;
};

} // namespace Tolvan
