// Lets its node fall, tumble and come to rest, in the shape of the box, sphere or capsule collider on that node.
#pragma once

#include "engine/core/listed.h"
#include "engine/physics/physics.h"

namespace Tolvan {

class RigidBody : public Listed<RigidBody>, public Cloneable {
public:
    // A kinematic body is moved by its node alone. It pushes the others aside, and triggers notice it.
    bool isKinematic = false;
    bool useGravity = true;

    // These are read when it begins to be simulated.
    float mass = 1;
    LayerMask collidesWith = LayerMask::All();

    // Metres and radians a second. They may be set at any time.
    Vec3 velocity{0};
    Vec3 angularVelocity{0};

    // It has begun to touch another collider.
    Event<const Hit&> OnContact;

    ConvexCollider* LiveCollider() const;

private:
    void Disabled() override;
};

} // namespace Tolvan
