// What makes a bed or a sleeping bag one to sleep in: how much health a night there gives back, and the box that the
// aim finds within reach.
#pragma once

#include "engine/core/node.h"
#include "game/world/objects/world_objects.h"

namespace Tolvan {

// Does nothing to any other kind. The box is the piece's body, in its own space.
void AddBed(Node& node, WorldObjectID id, Vec3 bodyCenter, Vec3 bodySize);

} // namespace Tolvan
