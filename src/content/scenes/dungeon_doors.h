// The ways down into the dungeons from the island: the mine's mouth, the temple's gate and the door of the wreck's
// hold. Each door tells, when it is looked at, how long its dungeon has until it is fresh again.
#pragma once

#include "engine/core/height_field.h"
#include "engine/core/node.h"

namespace Tolvan {

struct DungeonDoor {
    int sceneIndex;
    // The middle of the door's foot, and the way that it faces, out of the dark.
    Vec3 foot;
    float heading;
    Vec2 size;
    // Where the player comes back up, and the exit of the dungeon that the way down leads to.
    std::string_view islandExitID;
    std::string_view dungeonArrivalID;
};

std::vector<DungeonDoor> DungeonDoors();

void AddDungeonDoors(Node& root, const HeightField& ground);

} // namespace Tolvan
