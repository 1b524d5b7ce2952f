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

} // namespace Tolvan::Model
