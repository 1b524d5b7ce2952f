// Small things of a handful of faces each, to be strewn in tens of thousands.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

// It is pale, and takes the ground's colour as its tint.
Shape Tuft(int variant, Form form);
Shape Flowers(int variant, Form form);
Shape Sprig(int variant, Form form);
Shape Reeds(int variant, Form form);
Shape LilyPads(int variant, Form form);
Shape Mushroom(int variant, Form form);
Shape Pebble(int variant, Form form);
Shape Shell(int variant, Form form);
Shape Wrack(int variant, Form form);
Shape Coral(int variant, Form form);

// Parts for others. A bloom is a shallow cup of two faces.
Color PetalColor(int variant);
Shape Bloom(float radius, Color color);

} // namespace Tolvan::Model
