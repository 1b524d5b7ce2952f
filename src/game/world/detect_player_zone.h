// A box that tells when the player enters and leaves it. It looks on every second physics step.
#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace Tolvan {

class BoxCollider;

class DetectPlayerZone : public Component, public Cloneable {
public:
    Ref<BoxCollider> boxCollider;

    // Strictly inside: a face of the box is outside.
    bool IsPlayerInZone() const { return isPlayerInZone; }
    Event<> OnIsPlayerInZoneChanged;

private:
    void Created() override;
    void PhysicsStep() override;
    void Disabled() override { SetIsPlayerInZone(false); }

    void SetIsPlayerInZone(bool value);

    Ref<Node> playerTransform;
    Ref<Node> colliderTransform;
    Vec3 halfSize{0};
    bool isPlayerInZone = false;
    bool isNeedCheck = false;
};

} // namespace Tolvan
