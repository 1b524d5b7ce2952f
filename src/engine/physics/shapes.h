// The convex pieces that every collider is made of, placed in the world, and how they meet.
#pragma once

#include "engine/core/bounds.h"

#include <array>
#include <optional>
#include <variant>

namespace Tolvan {

// All that lies within the radius of the line from a to b. With both ends in one place it is a sphere.
struct Capsule {
    Vec3 a;
    Vec3 b;
    float radius;

    Capsule MovedBy(Vec3 offset) const { return {a + offset, b + offset, radius}; }
};

struct OrientedBox {
    Vec3 center;
    Vec3 halfSize;
    Quat rotation = noRotation;

    std::array<Vec3, 8> Corners() const;
};

// Solid only from its front, the side that cross(b - a, c - a) points to, so that nothing is ever shut inside a mesh.
struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;

    Vec3 Normal() const { return glm::normalize(glm::cross(b - a, c - a)); }
};

using ConvexShape = std::variant<Capsule, OrientedBox, Triangle>;

// A place on a shape, the direction out of the shape there, and how far off it is.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;
    float distance;
};

Bounds BoundsOf(const ConvexShape& shape);

// Where the shape is nearest to the capsule. The distance is negative by as much as the two overlap.
SurfacePoint NearestTo(const Capsule& capsule, const ConvexShape& shape);

// Whether the normal leaves the shape by the back of a triangle.
bool IsBackOf(const ConvexShape& shape, Vec3 normal);

// Where the capsule, moving along a unit direction, first runs into the shape. One that already touches it is stopped
// only from going further in. A point, which is a ray, passes out of a shape that it starts in.
std::optional<SurfacePoint> Cast(const Capsule& capsule, Vec3 direction, float length, const ConvexShape& shape);

bool Overlap(const ConvexShape& first, const ConvexShape& second);

} // namespace Tolvan
