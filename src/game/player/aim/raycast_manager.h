// The aim probe on the first-person view. Every second physics step it finds what the player is looking at: what the
// view's ray meets, or else the nearest thing in a box ahead, where an enemy wins over anything nearer.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/physics/collider.h"

#include <array>

namespace Tolvan {

class RaycastModel;

class RaycastManager : public Component {
public:
    LayerMask rayCastMask;
    LayerMask targetMask;
    // In metres.
    float distance = 10;
    // In the probe's own space.
    Vec3 overlapBoxCenter{0};
    Vec3 overlapBoxHalfExtents{0.5f};

private:
    void Created() override;
    void PhysicsStep() override;

    void Probe();
    void SearchBox(Vec3 objectPosition);

    Ref<RaycastModel> model;
    Ref<Collider> playerHitBoxCollider;
    std::array<Collider*, 8> overlapColliders{};
    bool isNeedUpdateRaycast = true;
};

} // namespace Tolvan
