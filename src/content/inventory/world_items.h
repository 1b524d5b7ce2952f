// Items lying in the world: the bag that a dropped stack becomes, and the placed objects that come back with a game.
#pragma once

#include "content/scenes/main_scene_builder.h"

namespace Tolvan {

void AddWorldItems(MainSceneBuilder& scene);

// An item on the ground, shown by its own model.
void BuildPickupBag(Node& node);

} // namespace Tolvan
