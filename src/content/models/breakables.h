// What breaks or opens for its contents, and the fish of the waters: barrels, vases and chests, their broken pieces,
// and fish in two joints, a body and a tail that beats.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

// Standing on the origin. Variant 1 of a barrel is banded in iron, and the vases differ in their shoulders.
Shape Barrel(int variant, Form form);
Shape Vase(int variant, Form form);
// A stave of a burst barrel and a shard of a vase, lying flat; the variant picks their curve.
Shape BarrelStave(int variant, Form form);
Shape VaseShard(int variant, Form form);
// Variant 0 is a sea chest, 1 a temple coffer, 2 a rough camp box; the lid's hinge at (0, 0.5, -0.3).
Shape Chest(int variant, Form form);
Shape ChestLid(int variant, Form form);

// A fish's body from its nose at +z to the root of its tail at the origin, and its tail behind that. The variant is
// the kind: a lagoon fish, a pool fish, a fish of the sea shallows.
Shape FishBody(int variant, Form form);
Shape FishTail(int variant, Form form);

} // namespace Tolvan::Model
