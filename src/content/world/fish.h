// The fish of the island's waters: their kinds in the pool, the caught fish that the spear shows, and the shoals in
// the start lagoon, the fresh-water pools and along the shores.
#pragma once

#include "engine/core/height_field.h"
#include "engine/core/node.h"

#include <string_view>

namespace Tolvan {

// The pool's names of the fish of each water, and of each kind once caught.
namespace FishKinds {
inline constexpr std::string_view lagoon = "Fish Lagoon";
inline constexpr std::string_view pool = "Fish Pool";
inline constexpr std::string_view shallows = "Fish Shallows";
} // namespace FishKinds

// Once for each game, before the island is built.
void DefineFishes();

// Shoals where the water is shallow enough to see them, under savers by square.
void AddShoals(Node& root, const HeightField& ground);

} // namespace Tolvan
