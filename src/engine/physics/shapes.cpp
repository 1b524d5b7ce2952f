/*
 * Reduces each convex shape to a hull of at most eight points plus a radius, and answers from
 * that. Bounds enclose the points and then grow by the radius. Overlap measures the distance to a
 * capsule where there is one, and otherwise gives two point clouds to Bullet's GJK search.
 */
#include "engine/physics/shapes.h"

#include "engine/physics/bullet.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Tolvan {
namespace {

// Every shape is the hull of a few points, grown by a radius.
struct Hull {
    std::array<Vec3, 8> points;
    int count;
    float radius = 0;
};

Hull HullOf(const ConvexShape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) return {{capsule->a, capsule->b}, 2, capsule->radius};
    if (const auto* triangle = std::get_if<Triangle>(&shape)) return {{triangle->a, triangle->b, triangle->c}, 3};
    return {std::get<OrientedBox>(shape).Corners(), 8};
}

// Bullet keeps the pointer given to setPoints, so a copied or moved object would still refer to
// the old one's points.
class BulletHull {
public:
    BulletHull(const Hull& hull, Vec3 origin) {
        for (int i = 0; i < hull.count; ++i) points[i] = ToBullet(hull.points[i] - origin);
        shape.setPoints(points.data(), hull.count, false);
    }

    btConvexPointCloudShape shape;

private:
    std::array<btVector3, 8> points;
};

} // namespace

std::array<Vec3, 8> OrientedBox::Corners() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    std::array<Vec3, 8> corners;
    // The three low bits of i pick the sides: 5 is binary 101, which gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners[i] = center + axes * (halfSize * Vec3{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1});
    return corners;
}

Bounds BoundsOf(const ConvexShape& shape) {
    const Hull hull = HullOf(shape);
    Bounds bounds;
    for (int i = 0; i < hull.count; ++i) bounds.Include(hull.points[i]);
    return bounds.Grown(hull.radius);
}

bool IsBackOf(const ConvexShape& shape, Vec3 normal) {
    const auto* triangle = std::get_if<Triangle>(&shape);
    return triangle && glm::dot(triangle->Normal(), normal) < -0.01f;
}

bool Overlap(const ConvexShape& first, const ConvexShape& second) {
    if (const auto* capsule = std::get_if<Capsule>(&first)) return NearestTo(*capsule, second).distance <= 0;
    // Swapped, so that the capsule comes first and the line above settles it.
    if (std::holds_alternative<Capsule>(second)) return Overlap(second, first);

    // Far from the world's origin there are too few digits left for the search to settle.
    const Hull hull = HullOf(first);
    const BulletHull one(hull, hull.points[0]);
    const BulletHull other(HullOf(second), hull.points[0]);
    const btTransform& unmoved = btTransform::getIdentity();
    btGjkEpaSolver2::sResults results{};
    // Distance is false for hulls that penetrate and also for a search that fails, so both count
    // as overlap.
    return !btGjkEpaSolver2::Distance(&one.shape, unmoved, &other.shape, unmoved, {1, 0, 0}, results);
}

} // namespace Tolvan
