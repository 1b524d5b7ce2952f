// quests.json: the daily pools by level and the story's chapters. A goal is named by a condition record, an object
// with its "kind" and that kind's fields:
//
//     {"maxQuestsCount": 4,
//      "daily": [{"level": 1, "quests": [{"id": "ChopWood", "description": "Key_Daily_ChopWood", "icon": "logs",
//                 "completeProgress": 20, "coinsReward": 10, "experienceReward": 100,
//                 "condition": {"kind": "MineResources", "resourcesItemDefinition": "Wood"}}]}],
//      "story": {"firstChapter": 1, "chapters": [{"id": 1, "shortName": "I", "nameKey": "Key_Chapter_1",
//                "coinsReward": 100, "quests": [{"id": 1, "isStoryLineQuest": true, "completeDescriptionKey": "...",
//                "icon": "flag", "coinsReward": 20, "steps": [{"descriptionKey": "...", "completeProgress": 1,
//                "icon": "hammer", "worldTargetType": "None", "condition": {"kind": "CraftItem", ...}}]}]}]}}
#pragma once

#include "game/quests/daily/quest_data.h"
#include "game/quests/story/main_quest_data.h"

#include <filesystem>

namespace Tolvan {

class AuthoredFile;

struct QuestTables {
    int maxQuestsCount = 4;
    // Every level from 1 falls into one, and each holds at least maxQuestsCount quests.
    std::vector<QuestLevelPoolData> levelPools;
    int firstChapterID = 0;
    std::vector<ChapterData> chapters;
};

// Throws StartupError, naming the file and the entry, for anything wrong: an unknown item, enemy, building, kind or
// string, an icon that is missing, an id that comes twice.
QuestTables ReadQuestTables(const AuthoredFile& file, const std::filesystem::path& iconsFolder);

} // namespace Tolvan
