// The talents: their model, the attack numbers that they feed, their controllers, their window and their HUD button.
#pragma once

#include "content/scenes/main_scene_builder.h"
#include "engine/ui/element.h"

namespace Tolvan {

void AddTalents(MainSceneBuilder& scene);

void BuildPlayerAttributesView(Element& root);
void BuildTalentsButtonView(Element& root);

} // namespace Tolvan
