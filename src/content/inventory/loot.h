// The loot containers of the world and the request that opens them.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

void AddLoot(MainSceneBuilder& scene);

} // namespace Tolvan
