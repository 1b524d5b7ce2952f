/*
 * Works out the colliders' shapes in world space, hands them to Physics when they change, and
 * finds the closest point on them. Scales are taken by size alone, so a mirrored node keeps
 * positive measures.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

#include <algorithm>

namespace Tolvan {
namespace {

float Largest(Vec3 values) {
    return std::max({values.x, values.y, values.z});
}

} // namespace

// The tree's leaf and the waiting mark belong to the original, so the copy starts without them.
Collider::Collider(const Collider& original)
    : Component(original),
      isTrigger(original.isTrigger),
      OnTriggerEnter(original.OnTriggerEnter),
      OnTriggerExit(original.OnTriggerExit) {}

// Does nothing while the collider is not live; enabling it calls this again.
void Collider::Refresh() {
    if (IsLive()) Physics::Instance().Place(*this);
}

void Collider::Disabled() {
    Physics::Instance().Remove(*this);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Bounds bounds = WorldBounds();
    const float toBounds = bounds.DistanceTo(point);
    SurfacePoint best{.point = bounds.Center(), .distance = std::numeric_limits<float>::max()};
    // In widening circles, so that a large mesh is not searched whole.
    for (float beyond = 1; beyond <= 4 * bounds.Radius() + 1; beyond *= 2) {
        ForEachShape(Bounds{point, point}.Grown(toBounds + beyond), [&](const ConvexShape& shape) {
            const SurfacePoint nearest = NearestTo({point, point, 0}, shape);
            if (nearest.distance < best.distance) best = nearest;
        });
        // What was not visited lies farther off than this, so the best cannot be beaten.
        if (best.distance <= toBounds + beyond) break;
    }
    return best.distance < 0 ? point : best.point;
}

ConvexShape BoxCollider::WorldShape() const {
    const Transform& world = GetNode().World();
    return OrientedBox{world.ToOuter(center), glm::abs(size * world.scale) / 2.0f, world.rotation};
}

ConvexShape SphereCollider::WorldShape() const {
    const Transform& world = GetNode().World();
    const Vec3 middle = world.ToOuter(center);
    // A sphere is a capsule whose ends coincide.
    return Capsule{middle, middle, radius * Largest(glm::abs(world.scale))};
}

ConvexShape CapsuleCollider::WorldShape() const {
    const Transform& world = GetNode().World();
    const Vec3 scale = glm::abs(world.scale);
    // The scale along the axis is masked out here and counts only for the height. With the default
    // measures and scale (1, 3, 2), the radius is 1 and the ends lie 2 from the middle, 6 from tip
    // to tip. A height below twice the radius leaves a sphere.
    const float worldRadius = radius * Largest(scale * (1.0f - axis));
    const Vec3 half = world.rotation * axis * std::max(0.0f, height * glm::dot(scale, axis) / 2 - worldRadius);
    const Vec3 middle = world.ToOuter(center);
    return Capsule{middle - half, middle + half, worldRadius};
}

} // namespace Tolvan
