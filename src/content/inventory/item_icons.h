// The pictures of the kinds of equipment bonus, for the bonus lines of item descriptions.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

void AddItemIcons(MainSceneBuilder& scene);

} // namespace Tolvan
