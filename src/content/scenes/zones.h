// The boxes that notice the player.
#pragma once

#include "game/world/detect_player_zone.h"

namespace Tolvan {

// On a new node below a parent that is not yet active.
DetectPlayerZone& AddZone(Node& parent, std::string name, Vec3 center, Vec3 size);

} // namespace Tolvan
