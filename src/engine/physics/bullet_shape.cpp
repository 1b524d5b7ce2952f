/*
 * Turns a collider into a Bullet shape and the pose to put it at. Convex colliders become Bullet's
 * own box or capsule, centred on their pose; others are wrapped so that Bullet reads their
 * triangles, already in world space, at the identity pose.
 */
#include "engine/physics/bullet_shape.h"

#include "engine/physics/bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>

namespace Tolvan {
namespace {

// Hands Bullet a collider's own triangles as it asks for them, so that there is no second copy.
class BorrowedTriangles final : public btConcaveShape {
public:
    // The bounds are taken once, so a collider that moves or changes needs a new shape.
    explicit BorrowedTriangles(const Collider& lender) : collider(lender), bounds(lender.WorldBounds()) {
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        int index = 0;
        collider.ForEachShape({FromBullet(min), FromBullet(max)}, [&](const ConvexShape& shape) {
            // Throws if a collider that is not convex hands over anything but triangles.
            const auto& [a, b, c] = std::get<Triangle>(shape);
            std::array corners{ToBullet(a), ToBullet(b), ToBullet(c)};
            // The index counts within this one call, so the same triangle may get another number
            // next time.
            callback->processTriangle(corners.data(), 0, index++);
        });
    }

    void getAabb(const btTransform& /*pose*/, btVector3& min, btVector3& max) const override {
        min = ToBullet(bounds.min);
        max = ToBullet(bounds.max);
    }

    // The world triangles already include the node's scale.
    void setLocalScaling(const btVector3& /*scaling*/) override {}
    const btVector3& getLocalScaling() const override { return unscaled; }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "BorrowedTriangles"; }

private:
    const Collider& collider;
    Bounds bounds;
    btVector3 unscaled{1, 1, 1};
};

} // namespace

BulletShape BulletShapeOf(const Collider& collider) {
    const auto* convex = dynamic_cast<const ConvexCollider*>(&collider);
    if (!convex) return {std::make_unique<BorrowedTriangles>(collider), {}};

    const ConvexShape shape = convex->WorldShape();
    if (const auto* box = std::get_if<OrientedBox>(&shape))
        return {std::make_unique<btBoxShape>(ToBullet(box->halfSize)), {box->center, box->rotation}};
    // Bullet's height is the distance between the end centres, without the caps: radius 0.5 and 2
    // from tip to tip give 1. A sphere gives 0.
    const auto& [a, b, radius] = std::get<Capsule>(shape);
    return {std::make_unique<btCapsuleShapeZ>(radius, glm::distance(a, b)), {(a + b) / 2.0f, LookRotation(b - a)}};
}

} // namespace Tolvan
