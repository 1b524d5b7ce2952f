// The craft machine window, its recipes popup, and what the machines share in the main scene.
#pragma once

#include "content/scenes/main_scene_builder.h"
#include "engine/ui/element.h"

namespace Tolvan {

void AddMachines(MainSceneBuilder& scene);
void BuildCraftMachineView(Element& root);
void BuildRecipesPopupView(Element& root);

} // namespace Tolvan
