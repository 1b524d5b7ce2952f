// The interface of the main scene: its canvas and layers, the views system, and the controllers of the HUD.
#pragma once

#include "game/framework/views/view_ids.h"

namespace Tolvan {

class MainSceneBuilder;

void AddInterface(MainSceneBuilder& scene);

// The canvas order of a layer, for what is drawn between the layers.
int SortingOrderOf(LayerID layer);

} // namespace Tolvan
