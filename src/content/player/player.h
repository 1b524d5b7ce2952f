// The player: the body that walks the island, its bars, and the controllers that wear them down.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

void AddPlayer(MainSceneBuilder& scene);

} // namespace Tolvan
