// The scene of the open world.
#pragma once

#include "content/island/island.h"
#include "engine/core/scenes.h"

namespace Tolvan {

// Waits until the island is prepared.
Routine BuildIslandScene(SceneLoad& load, const Island& island);

// A node for one placement, with its mesh, colliders and fires. It is named after its kind.
Node& AddProp(Node& parent, const Island& island, const Placement& placement);

} // namespace Tolvan
