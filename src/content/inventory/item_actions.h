// The commands that the windows offer for each kind of item, and the models that those commands share.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

// After the player.
void AddItemActions(MainSceneBuilder& scene);

} // namespace Tolvan
