// Hand crafting: its model and the HUD button's controller, the craft window of the main menu and the HUD button.
#pragma once

#include "engine/ui/element.h"

namespace Tolvan {

class MainSceneBuilder;

void AddCraft(MainSceneBuilder& scene);
void BuildCraftView(Element& root);
void BuildCraftButtonView(Element& root);

} // namespace Tolvan
