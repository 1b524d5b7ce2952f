// What a quest or a story step counts, as its table authors it: one small record for each kind of event, of a closed
// family. A quest holds one of them, or none.
#pragma once

#include "game/world/objects/world_objects.h"
#include "game/world/targets/target_ids.h"

#include <string>
#include <variant>

namespace Tolvan {

class ItemDefinition;

struct KillEnemyConditionData {
    TargetID enemyID = TargetID::None;
};

struct MineResourcesConditionData {
    const ItemDefinition* resourcesItemDefinition = nullptr;
};

struct CraftItemConditionData {
    const ItemDefinition* itemDefinition = nullptr;
};

struct ExperienceConditionData {};

struct TimeInGameConditionData {};

struct PlaceBuildingPieceConditionData {
    std::string buildingName;
};

struct KillAnyEnemyConditionData {};

struct ConsumeItemConditionData {
    const ItemDefinition* itemDefinition = nullptr;
};

struct ConsumeAnyItemConditionData {};

struct QuestsWorldEventItemConditionData {
    std::string eventID;
};

struct GetOneItemConditionData {
    const ItemDefinition* itemDefinition = nullptr;
};

struct PlacedBuildingPieceConditionData {
    WorldObjectID worldObjectID = WorldObjectID::PickupBag;
    std::string buildingName;
};

struct DestroyBarrelOrVaseConditionData {};

struct PickupSpawnerItemConditionData {
    const ItemDefinition* itemDefinition = nullptr;
};

// The monostate is no condition at all.
using IQuestConditionData =
    std::variant<std::monostate, KillEnemyConditionData, MineResourcesConditionData, CraftItemConditionData,
                 ExperienceConditionData, TimeInGameConditionData, PlaceBuildingPieceConditionData,
                 KillAnyEnemyConditionData, ConsumeItemConditionData, ConsumeAnyItemConditionData,
                 QuestsWorldEventItemConditionData, GetOneItemConditionData, PlacedBuildingPieceConditionData,
                 DestroyBarrelOrVaseConditionData, PickupSpawnerItemConditionData>;

} // namespace Tolvan
