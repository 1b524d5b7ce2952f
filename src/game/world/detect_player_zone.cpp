/*
 * Tests the player's position in the box's own space, so a turned box works too, and raises the
 * event only when the answer changes.
 */
#include "game/world/detect_player_zone.h"

#include "engine/physics/collider.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

void DetectPlayerZone::Created() {
    playerTransform = Models().playerGO;
    colliderTransform = boxCollider->GetNode();
    halfSize = boxCollider->size / 2.0f;
}

void DetectPlayerZone::PhysicsStep() {
    // The old value decides: it begins false, so the first step is skipped and the second looks.
    if (!std::exchange(isNeedCheck, !isNeedCheck)) return;
    const Vec3 playerPosition = colliderTransform->World().ToInner(playerTransform->Position()) - boxCollider->center;
    SetIsPlayerInZone(glm::all(glm::lessThan(glm::abs(playerPosition), halfSize)));
}

void DetectPlayerZone::SetIsPlayerInZone(bool value) {
    if (std::exchange(isPlayerInZone, value) != value) OnIsPlayerInZoneChanged.Raise();
}

} // namespace Tolvan
