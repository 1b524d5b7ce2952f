// The trees. Any number is a variant, and gives a tree of its own.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

// Leans towards +z.
Shape Palm(int variant, Form form);
Shape Pine(int variant, Form form);
Shape Bamboo(int variant, Form form);
Shape DeadTree(int variant, Form form);

Shape Oak(int variant, Form form);
Shape Birch(int variant, Form form);
Shape JungleTree(int variant, Form form);
Shape AmberTree(int variant, Form form);
Shape BlossomTree(int variant, Form form);
Shape Willow(int variant, Form form);

// Stands head and shoulders above the rest.
Shape GreatTree(int variant, Form form);

} // namespace Tolvan::Model
