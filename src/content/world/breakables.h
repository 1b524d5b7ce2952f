// Barrels and vases that the player breaks for what is in them: at the ship, the wreck on the start beach, the goblin
// camp, the mine's mouth, the temple ruins and along the paths. They are whole again a while later.
#pragma once

#include "engine/core/height_field.h"
#include "engine/core/node.h"

namespace Tolvan {

enum class BreakableKind { Barrel, Vase };

// One, standing at its place, for the island and for a look at it alone.
Node& BuildBreakable(Node& parent, BreakableKind kind, int variant, Vec3 position, float heading);

// Under savers by square, in a fixed order.
void AddBreakables(Node& root, const HeightField& ground);

} // namespace Tolvan
