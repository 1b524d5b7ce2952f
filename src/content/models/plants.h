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

} // namespace Tolvan::Model
