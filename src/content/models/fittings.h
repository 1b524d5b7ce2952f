// Pieces that many models are put together from.
#pragma once

#include "content/shapes/palette.h"
#include "content/shapes/shape.h"

namespace Tolvan::Model {

// Tongues of flame of this height. Wherever they end up, the scene adds their light, smoke and sound.
Shape Fire(float size, Color color = Palette::orange);
// A disc of light that fades to its rim, 1 m out, to be turned to the eye.
Shape Halo();
// A ring of stones around charred logs.
Shape Hearth();
// Hangs below the origin.
Shape Lantern();
// Looks along +z.
Shape Skull();
// Flies along +x from its upper corner.
Shape Pennant(Vec2 size, Color color);
// A cloth stretched between four corners, clockwise from the lower left, with a belly, and holes if it is `torn`.
Shape Cloth(const std::array<Vec3, 4>& corners, Vec3 belly, float torn, Form form);
// Upright boards from the origin's left to its right, with uneven tops.
Shape Boards(Vec2 size, int count, Color color);
// Laid in courses of about this size of stone.
Shape Masonry(Vec3 size, Vec2 stone, Color color, Form form);
// A closed way into the dark, facing +z.
Shape DarkDoor(Vec2 size);

} // namespace Tolvan::Model
