// The pieces that the dungeons' rooms are put together from: a stretch of wall, a square of floor and of ceiling for
// each of the three styles (cave, temple, ship's hold), and the fittings of their puzzles. A wall is one cell wide
// along x and faces +z; a floor or ceiling is one cell square about the origin.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

// The side of a square of the dungeons' plan, in metres, and how high their rooms are.
inline constexpr float dungeonCell = 4;
inline constexpr float dungeonHeight = 5.5f;

Shape CaveWall(int variant, Form form);
Shape CaveFloor(int variant, Form form);
Shape CaveCeiling(int variant, Form form);
// Two posts and a beam that hold up a gallery's roof.
Shape MineSupport(int variant, Form form);

Shape TempleWall(int variant, Form form);
Shape TempleFloor(int variant, Form form);
Shape TempleCeiling(int variant, Form form);

Shape HullWall(int variant, Form form);
Shape DeckFloor(int variant, Form form);
Shape HullCeiling(int variant, Form form);

// The block that a lever's handle turns in, and the handle, which swings about its foot along z.
Shape LeverBase(int variant, Form form);
Shape LeverHandle(int variant, Form form);
// A slab that sinks a little under a foot or a hand.
Shape PressurePlate(int variant, Form form);
// A disc of bronze in a frame, to be struck.
Shape Gong(int variant, Form form);
// What closes a passage one cell wide: iron bars, a carved stone slab or a barricade of ship's timber.
Shape Portcullis(int variant, Form form);
// Things that glow in the dark: mushrooms, crystals in rock, weed of the sea.
Shape GlowGrowth(int variant, Form form);
Shape Bones(int variant, Form form);
// A ring of old stones about a pool of light, which carries whoever steps in elsewhere.
Shape Portal(int variant, Form form);

} // namespace Tolvan::Model
