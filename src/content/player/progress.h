// The player's levels, and what happens when the player dies: the models, their controllers and their two screens.
#pragma once

#include "content/scenes/main_scene_builder.h"
#include "engine/ui/element.h"

namespace Tolvan {

void AddProgress(MainSceneBuilder& scene);

void BuildExperienceView(Element& root);
void BuildDeathView(Element& root);

} // namespace Tolvan
