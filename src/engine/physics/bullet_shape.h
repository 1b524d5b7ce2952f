// A collider in the form that Bullet simulates.
#pragma once

#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace Tolvan {

struct BulletShape {
    std::unique_ptr<btCollisionShape> shape;
    // Of its centre, in the world.
    Transform pose;
};

// The collider must outlive it.
BulletShape BulletShapeOf(const Collider& collider);

} // namespace Tolvan
