// The player's bag: what it weighs, the inventory window, the HUD button that opens it, the hotbar and the amount
// popup.
#pragma once

#include "content/scenes/main_scene_builder.h"
#include "engine/ui/element.h"

namespace Tolvan {

void AddBag(MainSceneBuilder& scene);

void BuildPlayerInventoryView(Element& root);
void BuildInventoryButtonView(Element& root);
void BuildHotbarView(Element& root);
void BuildQuantityPickerPopupView(Element& root);

} // namespace Tolvan
