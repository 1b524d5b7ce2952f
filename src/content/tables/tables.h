// The authored tables beside the items: read, linked and checked as a whole before the first frame, and read-only
// after. Scene builders take what they need from here.
#pragma once

#include "content/inventory/craft_tables.h"
#include "content/inventory/machine_tables.h"
#include "content/quests/quest_tables.h"
#include "content/tables/creatures.h"
#include "content/tables/store_tables.h"
#include "content/tables/talents.h"
#include "engine/core/service.h"
#include "game/player/leveling/leveling_model.h"

#include <filesystem>
#include <string>

namespace Tolvan {

// links.json: the addresses that the settings window and the rate prompt open.
struct Links {
    std::string privacyPolicy;
    std::string chatGroup;
    std::string storeListing;
};

class Tables : public Service<Tables> {
public:
    // Throws StartupError, naming the file and the entry, for anything wrong.
    explicit Tables(const std::filesystem::path& assetsFolder);

    Links links;
    // levels.json: the experience that each level asks for, and the points that it gives.
    LevelInfoDictionary levels;
    LootTables loot;
    StoreTables store;
    TalentTables talents;
    // recipes.json: the hand-craft list over the recipes of the RecipeRegister.
    HandCraftTable craft;
    // recipes.json: what each machine makes.
    MachineRecipeTable machines;
    CreatureTable creatures;
    QuestTables quests;
};

} // namespace Tolvan
