// What goblins, miners and travellers have put up. The front of each is towards +z.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

Shape GoblinHut(int variant, Form form);
Shape Watchtower(int variant, Form form);
Shape Stakes(int variant, Form form);
Shape Totem(int variant, Form form);
Shape Torch(int variant, Form form);
// Variant 0 has gone out; 1 burns under a spit.
Shape Campfire(int variant, Form form);

Shape Tent(int variant, Form form);
Shape Signpost(int variant, Form form);
Shape Cairn(int variant, Form form);

// Set into a cliff, with its door at the origin.
Shape MineMouth(int variant, Form form);
// Curves away along +z.
Shape Rails(int variant, Form form);
Shape MineCart(int variant, Form form);
Shape Hoist(int variant, Form form);
Shape LampPost(int variant, Form form);
Shape Timbers(int variant, Form form);

} // namespace Tolvan::Model
