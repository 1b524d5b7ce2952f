/*
 * Finds the live convex collider that a body is simulated with, and has the dynamics forget it
 * when the body is disabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"

namespace Tolvan {

ConvexCollider* RigidBody::LiveCollider() const {
    auto* collider = GetNode().Get<ConvexCollider>();
    return collider && collider->IsLive() ? collider : nullptr;
}

void RigidBody::Disabled() {
    Listed::Disabled();
    if (const ConvexCollider* collider = LiveCollider()) Physics::Instance().dynamics->Forget(*collider);
}

} // namespace Tolvan
