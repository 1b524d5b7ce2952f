// What the player finds about the island to break, open and catch.
#pragma once

#include "engine/core/height_field.h"
#include "engine/core/node.h"

namespace Tolvan {

void AddFinds(Node& root, const HeightField& ground);

} // namespace Tolvan
