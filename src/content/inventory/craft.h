// Hand crafting: its model and the HUD button's controller, the craft window of the main menu and the HUD button.
#pragma once

#include "engine/ui/element.h"
#include "game/inventory/views/item_view.h"

namespace Tolvan {

class MainSceneBuilder;

void AddCraft(MainSceneBuilder& scene);
void BuildCraftView(Element& root);
void BuildCraftButtonView(Element& root);

// A slot that counts what the player holds of an ingredient against what is needed, with its name below.
Ref<ItemViewSlot> AddIngredientSlot(const Element& row);

} // namespace Tolvan
