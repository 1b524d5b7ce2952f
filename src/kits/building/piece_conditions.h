// What a piece asks of the place where it is put, and how it falls. Each is a component on the piece's node.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/physics/collider.h"
#include "kits/building/building_piece.h"

namespace Tolvan {

class PieceCondition : public Component {
public:
    // Whether the preview may be placed where it is now, snapped to a socket or not.
    virtual bool Allows(const BuildingPiece& preview, bool snapped) const = 0;
};

// The piece may not run into solid colliders, and it stands either on buildable ground or on another piece.
class CollisionCondition final : public PieceCondition, public Cloneable {
public:
    // Such a piece is checked to stand on buildable ground wherever it goes, and then counts as on the ground. One
    // without needs a placed piece beneath it when it takes no socket.
    bool requiresBuildableSurface = false;
    // Such a piece may also be put down on a placed piece, as a chest on a floor, and then rests on it.
    bool alsoOnPieces = false;
    LayerMask buildableLayers;
    LayerMask blockingLayers = LayerMask::All();
    // How far it may sink into what it touches, so that pieces can be set flush against each other.
    float tolerance = 0.05f;
    // How far below its origin the surface may lie.
    float surfaceReach = 0.3f;

    bool Allows(const BuildingPiece& preview, bool snapped) const override;

    // What lies beneath the piece's origin, within reach: nothing, buildable ground or a placed piece.
    Collider* SurfaceBelow(const BuildingPiece& piece) const;

private:
    bool Overlaps(const BuildingPiece& preview) const;
};

// How the piece leaves the structure when it has lost its support.
class PhysicsCondition final : public PieceCondition, public Cloneable {
public:
    // Raised as the piece begins to fall. It then falls on its own, and is destroyed when it has fallen.
    Event<> OnAffectedByPhysics;
    float fallSeconds = 1.5f;

    bool Allows(const BuildingPiece& /*preview*/, bool /*snapped*/) const override { return true; }

    // A sleeping piece does not fall. On waking it looks again at what holds it up.
    bool IsSleeping() const { return sleeping; }
    void SetSleeping(bool value);

private:
    bool sleeping = false;
};

} // namespace Tolvan
