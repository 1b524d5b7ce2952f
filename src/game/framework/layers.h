// The layers that nodes lie on, which decide what rays hit and cameras see, and the tags that say what was hit.
#pragma once

#include <string_view>

namespace Tolvan {

namespace Layer {
// Solid things that stand on the ground: trunks, rocks, props.
inline constexpr int Default = 0;
// What is walked on, and lies under water: the terrain, floors, decks and steps.
inline constexpr int Ground = 1;
// The surface of water. It is solid to feet, and to nothing else.
inline constexpr int Water = 2;
inline constexpr int Player = 3;
// Stops walkers and nothing else, like the wall at the end of the sea.
inline constexpr int Barrier = 4;
// Triggers and zones, which neither stop nor hide anything.
inline constexpr int Zone = 5;
// Drawn over the world, by a camera of its own.
inline constexpr int HeldItem = 6;
// Creatures' hit boxes: struck by weapons, projectiles and the aim, and solid to the player, but no part of the ground
// that others find their way over.
inline constexpr int Enemy = 7;
} // namespace Layer

namespace Tag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Water = "Water";
} // namespace Tag

} // namespace Tolvan
