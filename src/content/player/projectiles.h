// What the bows and the attack runes shoot, lent by the pool: an arrow of shaft, head and fletching that sticks where
// it lands, and a glowing bolt in the rune's colour that ends in a burst of sparks. The fire bolt leaves a burn.
#pragma once

#include "engine/core/layer_mask.h"
#include "kits/inventory/item_definition.h"

#include <optional>
#include <string_view>

namespace Tolvan {

namespace ProjectilePools {
inline constexpr std::string_view arrow = "Arrow";
inline constexpr std::string_view fireBolt = "Bolt Fire";
inline constexpr std::string_view frostBolt = "Bolt Frost";
inline constexpr std::string_view stunBolt = "Bolt Stun";
} // namespace ProjectilePools

// How an item shoots: from which pool, and how fast.
struct Shot {
    std::string_view pool;
    // Metres a second.
    float speed = 0;
};

// Water lets them through, to fly on below its surface.
LayerMask ProjectileImpactLayers();

// None for what does not shoot, the heal rune among them.
std::optional<Shot> ShotOf(const ItemDefinition& item);

// Once for each game, before anything is shot.
void DefineProjectiles();

} // namespace Tolvan
