// The notes on the HUD that tell what has just come into the bag.
#pragma once

#include "content/scenes/main_scene_builder.h"
#include "engine/ui/element.h"

namespace Tolvan {

void AddInventoryMonitor(MainSceneBuilder& scene);

void BuildInventoryMonitorView(Element& root);

} // namespace Tolvan
