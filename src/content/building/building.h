// Building in the main scene: the builder with every placeable kind, placement from the bag, and the panels.
#pragma once

#include "content/scenes/main_scene_builder.h"
#include "engine/ui/element.h"

namespace Tolvan {

// After the placed world objects, whose holder and table it adds to.
void AddBuilding(MainSceneBuilder& scene);

void BuildPlaceBuildingView(Element& root);
void BuildBuildingHealthView(Element& root);

} // namespace Tolvan
