/*
 * Judges whether a preview may be put down where it is, and wakes sleeping pieces. Its solid
 * convex colliders are first held against what surrounds them; then the surface beneath its origin
 * decides, unless it has snapped to a socket and needs no buildable ground. Waking a piece sends
 * it back to look at its support.
 */
#include "kits/building/piece_conditions.h"

#include "engine/physics/physics.h"
#include "kits/building/surface_probe.h"

#include <array>

namespace Tolvan {
namespace {

// The box that is checked for a collider: its own, or the one around its shape, shrunk by the tolerance.
OrientedBox Shrunk(const ConvexCollider& collider, float tolerance) {
    const ConvexShape shape = collider.WorldShape();
    OrientedBox box;
    if (const auto* own = std::get_if<OrientedBox>(&shape)) {
        box = *own;
    } else {
        const Bounds bounds = BoundsOf(shape);
        box = {bounds.Center(), bounds.Size() / 2.0f};
    }
    // The half sizes stop at zero: with a tolerance of 0.05, a panel 0.06 thick would go from 0.03
    // to -0.02, and is checked as a flat sheet instead.
    box.halfSize = glm::max(box.halfSize - tolerance, Vec3{0});
    return box;
}

} // namespace

bool CollisionCondition::Allows(const BuildingPiece& preview, bool snapped) const {
    if (Overlaps(preview)) return false;
    if (!requiresBuildableSurface && snapped) return true;
    const Collider* below = SurfaceBelow(preview);
    if (!below) return false;
    const auto* piece = below->GetNode().FindAbove<BuildingPiece>();
    // A piece below is judged by its state, whatever its layer; the layer counts only where no
    // piece is found.
    if (requiresBuildableSurface)
        return piece ? alsoOnPieces && piece->State() == PieceState::Placed : buildableLayers.Contains(below->Layer());
    return piece && piece->State() == PieceState::Placed;
}

Collider* CollisionCondition::SurfaceBelow(const BuildingPiece& piece) const {
    return SurfaceUnder(piece, surfaceReach);
}

bool CollisionCondition::Overlaps(const BuildingPiece& preview) const {
    std::array<Collider*, 8> found{};
    bool overlaps = false;
    ForEachBelow<ConvexCollider>(preview.GetNode(), [&](const ConvexCollider& own) {
        if (own.isTrigger || overlaps) return;
        for (const Collider* other : Physics::OverlapBox(Shrunk(own, tolerance), blockingLayers, found)) {
            // A piece that must stand on the ground may sink into it.
            if (requiresBuildableSurface && buildableLayers.Contains(other->Layer()) &&
                !other->GetNode().FindAbove<BuildingPiece>())
                continue;
            overlaps = overlaps || &other->GetNode() != &own.GetNode();
        }
    });
    return overlaps;
}

void PhysicsCondition::SetSleeping(bool value) {
    // Only a change from asleep to awake asks for the check, and the flag is already down when it
    // runs.
    if (std::exchange(sleeping, value) && !value) {
        if (auto* piece = GetNode().Get<BuildingPiece>()) piece->CheckSupport();
    }
}

} // namespace Tolvan
