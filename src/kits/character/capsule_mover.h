// How an upright capsule gets about among colliders. It keeps no state: each call says where given feet end up.
#pragma once

#include "engine/physics/physics.h"

namespace Tolvan {

// What holds a walker up.
struct Footing {
    // Of the plane to walk in.
    Vec3 normal;
    // From which the next step up is measured.
    float height;
    // False on an edge or in a cleft.
    bool isFirm;
};

struct Stance {
    Vec3 feet;
    // None in the air, and on a slope that is too steep.
    std::optional<Footing> footing;
    // Of the way down, the part that a steep slope has braked.
    float slid = 0;
};

class CapsuleMover {
public:
    float radius = 0.35f;
    float height = 1.8f;
    float stepHeight = 0.45f;
    // In degrees.
    float slopeLimit = 50;
    LayerMask solidLayers = LayerMask::All();

    // Out of whatever has come to overlap it.
    Vec3 PushOut(Vec3 feet) const;

    // Along the ground, up and down steps, and off the edge if there is one. The motion is level.
    Stance Walk(Vec3 feet, const Footing& footing, Vec3 motion) const;

    // In the plane with that normal. What is too steep is a wall, and gains it no height.
    Vec3 Glide(Vec3 feet, Vec3 motion, Vec3 ramp = Axis::up) const;

    // Both slide along what they meet. A drop ends at the first footing.
    Vec3 Rise(Vec3 feet, float distance) const;
    Stance Drop(Vec3 feet, float distance) const;

private:
    // Moves the feet as far as they get, and leaves in `share` how much of the motion that was.
    std::optional<Hit> Advance(Vec3& feet, Vec3 motion, float& share) const;

    std::optional<Footing> FootingAt(Vec3 feet) const;
    std::optional<Footing> LedgeBehind(const Hit& touch, Vec3 feet) const;
    Capsule BodyAt(Vec3 feet) const;
    float LeastUpright() const { return std::cos(glm::radians(slopeLimit)); }
    bool IsWalkable(Vec3 normal) const { return normal.y >= LeastUpright(); }
};

} // namespace Tolvan
