// What is placed on the island by hand: the sights of the seven places, and those along the way.
#pragma once

#include "content/island/props.h"
#include "engine/core/height_field.h"

namespace Tolvan {

std::vector<Placement> PlaceLandmarks(const HeightField& ground);

} // namespace Tolvan
