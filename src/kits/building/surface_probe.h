// How the building kit finds what is around a piece: placed pieces nearby, and what lies beneath it.
#pragma once

#include "engine/physics/shapes.h"
#include "kits/building/building_piece.h"

namespace Tolvan {

class Collider;

// Fills the list with the placed pieces that have a live collider in the region, each once, other than the given
// piece. The list keeps its room, so that a preview that moves every frame asks for none.
void PiecesNear(const OrientedBox& region, const Node& besides, std::vector<BuildingPiece*>& pieces);
void PiecesNear(const Bounds& region, const Node& besides, std::vector<BuildingPiece*>& pieces);

// Around the live colliders of the node and those below it.
Bounds WorldBoundsOf(const Node& node);

// Every component of the kind on the node and the active nodes below it, without gathering them first.
template <class T>
void ForEachBelow(const Node& node, const auto& visit) {
    node.ForEachComponent([&visit](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) visit(*match);
    });
    node.ForEachActiveChild([&visit](const Node& child) { ForEachBelow<T>(child, visit); });
}

// The first solid collider straight below the piece's origin, within the reach, other than the piece's own.
Collider* SurfaceUnder(const BuildingPiece& piece, float reach);

} // namespace Tolvan
