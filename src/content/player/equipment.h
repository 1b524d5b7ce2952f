// What the equipped items add to the player and how they wear.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

void AddEquipment(MainSceneBuilder& scene);

} // namespace Tolvan
