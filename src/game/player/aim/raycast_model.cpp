/*
 * Setters that raise their event only when the value differs, so finding the same collider again
 * notifies nobody.
 */
#include "game/player/aim/raycast_model.h"

namespace Tolvan {

void RaycastModel::SetHitCollider(Collider* value) {
    if (hitCollider.Get() == value) return;
    hitCollider = value;
    OnHitChanged.Raise(value);
}

void RaycastModel::SetIsInDistance(bool value) {
    if (isInDistance == value) return;
    isInDistance = value;
    OnIsInDistanceChanged.Raise();
}

} // namespace Tolvan
