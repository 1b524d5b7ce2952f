// What grows below the trees. A walker passes through all of it.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

Shape Bush(int variant, Form form);
Shape FloweringBush(int variant, Form form);
Shape Fern(int variant, Form form);
Shape Plantain(int variant, Form form);
Shape Agave(int variant, Form form);
Shape Toadstool(int variant, Form form);

// These have a handful of faces each, to be strewn in tens of thousands. A tuft is pale, and takes the ground's colour
// as its tint.
Shape Tuft(int variant);
Shape Flowers(int variant);
Shape Sprig(int variant);
Shape Reeds(int variant);
Shape LilyPads(int variant);
Shape Mushroom(int variant);
Shape Pebble(int variant);
Shape Shell(int variant);
Shape Coral(int variant);

} // namespace Tolvan::Model
