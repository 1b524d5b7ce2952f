// The three dungeons under the island: the mine, the temple's depths and the wreck's hold.
#pragma once

#include "content/island/island.h"
#include "engine/core/scenes.h"
#include "game/world/sky/day_night_cycle.h"

namespace Tolvan {

void DefineDungeons(Scenes& scenes, const Island& island);

// The fixed hour of each dungeon's light.
std::vector<DungeonLightData> DungeonLights();

// Each waits until the island is prepared, whose props its rooms share.
Routine BuildMine(SceneLoad& load, const Island& island);
Routine BuildTempleDepths(SceneLoad& load, const Island& island);
Routine BuildHold(SceneLoad& load, const Island& island);

// Where each dungeon's way down arrives, for the moves that name no exit.
struct DungeonArrival {
    int sceneIndex;
    Transform arrival;
};
std::vector<DungeonArrival> DungeonArrivals();

} // namespace Tolvan
