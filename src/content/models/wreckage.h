// What the storm left of the ship, and what an earlier castaway left behind.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

// The two halves of the ship have their broken ends at the origin, and their bows towards +z. The door to the hold is
// in the stern's broken end.
Shape ShipStern(int variant, Form form);
Shape ShipBow(int variant, Form form);
Shape Anchor(int variant, Form form);

Shape Rowboat(int variant, Form form);
// Variant 1 lies askew, and 2 has a lantern on it.
Shape Crate(int variant, Form form);
Shape Flotsam(int variant, Form form);
// A piece of mast, stuck in the sand with its sail.
Shape TornSail(int variant, Form form);
Shape WhaleBones(int variant, Form form);

Shape LeanTo(int variant, Form form);
Shape SignalPole(int variant, Form form);
// Runs along +z, with its deck at the origin's height.
Shape Jetty(int variant, Form form);

} // namespace Tolvan::Model
