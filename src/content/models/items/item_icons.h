// The pictures of items in the bag, drawn from each item's own model, so that the bag matches the world.
#pragma once

#include "engine/core/routine.h"
#include "engine/ui/sprite.h"

#include <string_view>

namespace Tolvan::Model {

// Of the model by that name, painted when it is first drawn at a size; none for a name that has no model.
Sprite ItemIcon(std::string_view itemName);
// At once, `size` pixels square.
Bitmap PaintItemIcon(std::string_view itemName, int size);

// Paints every item's icon at that width, a few a frame, for as long as the start scene is up: there is time to spare
// there, and none when the bag is first opened.
Routine PaintItemIconsAhead(int width);

} // namespace Tolvan::Model
