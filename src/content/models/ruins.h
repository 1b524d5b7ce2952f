// What the island's old builders left. The front of each is towards +z.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

// The foot of its stairs is at the origin, and its gate at the top of them.
Shape Temple(int variant, Form form);
// Where the eye of the idol over that gate is.
inline constexpr Vec3 templeEye{0, 12.4f, -14.1f};
Shape IdolEye();

// Variant 0 is whole, and the others are broken off.
Shape Column(int variant, Form form);
Shape FallenColumn(int variant, Form form);
Shape Archway(int variant, Form form);
Shape RuinedWall(int variant, Form form);
Shape Guardian(int variant, Form form);
Shape StoneHead(int variant, Form form);
Shape Brazier(int variant, Form form);
Shape Paving(int variant, Form form);
Shape StandingStone(int variant, Form form);
Shape Dolmen(int variant, Form form);

Shape Tower(int variant, Form form);
// Spans 36 m along +z.
Shape RopeBridge(int variant, Form form);
// With walls to both sides, which only the rubble in its opening completes.
Shape Gatehouse(int variant, Form form);
Shape Rubble(int variant, Form form);

} // namespace Tolvan::Model
