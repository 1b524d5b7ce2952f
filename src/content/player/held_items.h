// What the player holds before the eyes: the look of each item in the hand, the bare hands, and the swing.
#pragma once

#include "engine/core/node.h"

namespace Tolvan {

// On the eyes, once the player has its inventory.
void AddHeldItems(Node& eyes, Node& player);

} // namespace Tolvan
