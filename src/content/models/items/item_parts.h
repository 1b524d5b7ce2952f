// What the item models share: the handles that tools are held by.
#pragma once

#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

namespace Tolvan::Model {

// A wooden haft up +y from the origin, with a wrapped grip at its foot.
Shape Haft(float length, float radius, Form form);
// Bands of cord around a haft at this height.
Shape Lashing(float height, float radius);

} // namespace Tolvan::Model
