// What grows in a garden bed, at each of its stages: a sprout, a young plant and the ripe crop, each small enough for
// one of the bed's spots.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan::Model {

enum class Crop { Berries, Corn, Herb };

// From 0, the sprout, to 2, ripe.
inline constexpr int cropStages = 3;

Shape CropPlant(Crop crop, int stage);

} // namespace Tolvan::Model
