// What the benchmark puts on the route besides the walk: a base raised at the meadows, and a band of enemies that
// falls on the player beside it.
#pragma once

#include "engine/core/math.h"

#include <cstddef>

namespace Tolvan {

// Foundations on a square of cells from the corner, a wall on every edge and a ceiling over every cell: about
// 4 side² pieces in all, saved as the player's would be. Returns how many were placed.
std::size_t RaiseBase(Vec2 corner, int side);

// How many pieces stand in the world now.
std::size_t StandingPieces();

// Enemies of the island's hunting kinds, taken from their pools around the point: they go for the player at once.
void SendBand(Vec3 around, int count);

// Back into their pools: the bodies, and those that still live.
void SendBandHome();

} // namespace Tolvan
