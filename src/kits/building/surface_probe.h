// How the building kit finds what is around a piece: placed pieces nearby, and what lies beneath it.
#pragma once

#include "engine/physics/shapes.h"
#include "kits/building/building_piece.h"

namespace Tolvan {

class Collider;

// The placed pieces with a live collider in the box, each once, other than the given piece.
std::vector<BuildingPiece*> PiecesNear(const OrientedBox& box, const Node& besides);
std::vector<BuildingPiece*> PiecesNear(const Bounds& region, const Node& besides);

// The first solid collider straight below the piece's origin, within the reach, other than the piece's own.
Collider* SurfaceUnder(const BuildingPiece& piece, float reach);

} // namespace Tolvan
