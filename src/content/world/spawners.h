// The hubs through which the things that come back in the world tell the quests what was taken.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

void AddSpawners(MainSceneBuilder& scene);

} // namespace Tolvan
