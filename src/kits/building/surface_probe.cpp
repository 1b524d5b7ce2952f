/*
 * Turns what the physics finds around a piece into answers about whole pieces. A search of a
 * region climbs from each collider to the piece above it, and the probe downwards climbs likewise
 * to tell the piece's own colliders from others. Nothing is kept between calls.
 */
#include "kits/building/surface_probe.h"

#include "engine/physics/physics.h"

#include <algorithm>
#include <array>

namespace Tolvan {
namespace {

// A probe starts this far above the origin, so that a piece sunk a little into the ground still finds it.
constexpr float lift = 0.25f;

bool IsWithin(const Node& node, const Node& above) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &above) return true;
    return false;
}

} // namespace

void PiecesNear(const Bounds& region, const Node& besides, std::vector<BuildingPiece*>& pieces) {
    PiecesNear(OrientedBox{region.Center(), region.Size() / 2.0f}, besides, pieces);
}

void PiecesNear(const OrientedBox& region, const Node& besides, std::vector<BuildingPiece*>& pieces) {
    std::array<Collider*, 256> colliders{};
    pieces.clear();
    for (Collider* collider :
         Physics::OverlapBox(region, QueryFilter(LayerMask::All(), Triggers::Include), colliders)) {
        // A wall with three colliders in the region turns up three times, and the count below lets
        // it in once.
        auto* piece = collider->GetNode().FindAbove<BuildingPiece>();
        if (piece && piece->State() == PieceState::Placed && &piece->GetNode() != &besides &&
            std::ranges::count(pieces, piece) == 0)
            pieces.push_back(piece);
    }
}

Bounds WorldBoundsOf(const Node& node) {
    Bounds bounds;
    ForEachBelow<Collider>(node, [&bounds](const Collider& collider) {
        if (!collider.IsLive()) return;
        const Bounds own = collider.WorldBounds();
        bounds.Include(own.min);
        bounds.Include(own.max);
    });
    return bounds;
}

Collider* SurfaceUnder(const BuildingPiece& piece, float reach) {
    const Node& own = piece.GetNode();
    Vec3 from = own.Position() + Axis::up * lift;
    // Lengthened by the lift, so that the reach still counts from the origin: a reach of 0.3 gives
    // a ray of 0.55.
    float left = lift + reach;
    // The ray passes through the piece's own colliders, a step at a time.
    for (int tries = 0; tries < 8 && left > 0; ++tries) {
        const auto hit = Physics::Raycast(from, -Axis::up, left, QueryFilter{});
        if (!hit) return nullptr;
        if (!IsWithin(hit->collider->GetNode(), own)) return hit->collider;
        // The extra 0.001 starts the next ray beyond the surface just hit, which it could
        // otherwise find again.
        const float past = hit->distance + 0.001f;
        from -= Axis::up * past;
        left -= past;
    }
    return nullptr;
}

} // namespace Tolvan
