// Stone as it lies, and dead wood.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

// A weathered block around the origin's upright, sunk a little, with nothing to stop a walker: a part for others.
Shape Stone(Vec3 size, int seed, Form form);

Shape Boulder(int variant, Form form);
Shape MossyBoulder(int variant, Form form);
// Leaning columns some 8 m high, to break up a cliff.
Shape Crag(int variant, Form form);
// To be walked or swum through along z.
Shape RockArch(int variant, Form form);
// Copper, gems or gold, by variant, to be set into rock.
Shape Crystals(int variant, Form form);
Shape OreSeam(int variant, Form form);

// Falls towards +z, into water at the origin.
Shape Waterfall(int variant, Form form);
inline constexpr Vec3 waterfallLip{0, 9, -2.4f};

Shape FallenLog(int variant, Form form);
Shape Stump(int variant, Form form);
Shape Driftwood(int variant, Form form);

} // namespace Tolvan::Model
