// What the player looks at: the aim probe on the eyes, and the outlines of what it finds.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

void AddAim(MainSceneBuilder& scene, Node& eyes);

} // namespace Tolvan
