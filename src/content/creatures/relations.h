// Who on the island is whose foe.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

void AddTargets(MainSceneBuilder& scene);

} // namespace Tolvan
