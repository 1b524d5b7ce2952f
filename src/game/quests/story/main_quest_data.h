// The story as the table authors it: chapters of quests, each quest a sequence of steps, each step counted by a
// condition up to its goal.
#pragma once

#include "engine/ui/sprite.h"
#include "game/quests/conditions/quest_condition_data.h"
#include "game/quests/story/world_target_type.h"

#include <string>
#include <vector>

namespace Tolvan {

struct MainQuestStepData {
    // In "Other Table".
    std::string descriptionKey;
    int completeProgress = 1;
    Sprite icon;
    WorldTargetType worldTargetType = WorldTargetType::None;
    IQuestConditionData questConditionData;
};

struct MainQuestData {
    // The key of its saved record.
    int id = 0;
    bool isStoryLineQuest = false;
    // In "Other Table": shown once it is complete.
    std::string completeDescriptionKey;
    Sprite icon;
    int coinsReward = 0;
    // At least one.
    std::vector<MainQuestStepData> questStepDatas;
};

struct ChapterData {
    int id = 0;
    // The label of its tab.
    std::string shortName = "I";
    // In "Other Table".
    std::string nameKey;
    int coinsReward = 0;
    std::vector<MainQuestData> quests;
};

} // namespace Tolvan
