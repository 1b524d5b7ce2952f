/*
 * Turns the water detector's state into one vertical offset and one speed change. The detector's
 * events recompute them, and Frame carries the offset to the view, which eases towards it, and to
 * the hit box and the target, which take it at once. Disabling gives the view its first offset
 * back and ends the slowdown.
 */
#include "game/player/movement/player_swim_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/movement/player_abilities.h"
#include "game/world/water/water_detector.h"

namespace Tolvan {

void PlayerSwimController::Enabled() {
    hitBox = Models().playerGO->FindBelow<PlayerDamageable>()->GetNode();
    targetPlayer = Models().playerGO->Get<TargetPlayer>();
    WaterDetector& water = *Models().playerWaterDetector;
    subscriptions.Add(water.OnIsInWaterChanged, this, &PlayerSwimController::UpdateOffsets);
    subscriptions.Add(water.OnCurrentDepthChanged, this, &PlayerSwimController::UpdateOffsets);
    subscriptions.Add(water.OnIsSwimChanged, this, &PlayerSwimController::UpdateSpeed);
    // The events report only changes, so a player who is already in water is handled here.
    UpdateOffsets();
    UpdateSpeed();
}

void PlayerSwimController::Frame() {
    if (FirstPersonView* view = FindView()) {
        const Vec3 targetLookOffset = originalLookOffset + Axis::up * offsetY;
        // At speed 10, a frame of 0.016 s closes 16% of the gap. The clamp keeps a frame longer
        // than 0.1 s from overshooting.
        if (glm::distance(view->lookOffset, targetLookOffset) >= 1e-5f)
            view->lookOffset =
                glm::mix(view->lookOffset, targetLookOffset, std::clamp(offsetChangeSpeed * Time::Delta(), 0.0f, 1.0f));
    }

    const Vec3 place = hitBox->LocalPosition();
    // Both are compared, so a change made to either from elsewhere is put right on the next frame.
    if (place.y == offsetY && targetPlayer->TargetOffsetAdjusment() == offsetY) return;
    hitBox->SetLocalPosition({place.x, offsetY, place.z});
    targetPlayer->SetTargetOffsetAdjusment(offsetY);
}

void PlayerSwimController::Disabled() {
    subscriptions.Clear();
    if (firstPersonView) firstPersonView->lookOffset = originalLookOffset;
    if (Models().playerGO) SetSpeedChange(AbilityIndex::Swim, false);
}

FirstPersonView* PlayerSwimController::FindView() {
    // The camera may appear later than this controller, so the search repeats until it succeeds.
    // The original offset is read at that moment, before Frame has moved the view.
    if (!firstPersonView && Camera::Main()) {
        firstPersonView = Camera::Main()->GetNode().Get<FirstPersonView>();
        if (firstPersonView) originalLookOffset = firstPersonView->lookOffset;
    }
    return firstPersonView.Get();
}

void PlayerSwimController::UpdateOffsets() {
    const WaterDetector& water = *Models().playerWaterDetector;
    // Sinks no further than the swimming depth: with that at 1.2, water 0.5 deep gives -0.5 and
    // water 3 deep gives -1.2.
    offsetY = water.IsInWater() ? -std::min(water.CurrentDepth(), water.SwimDepth()) : 0;
}

void PlayerSwimController::UpdateSpeed() const {
    SetSpeedChange(AbilityIndex::Swim, Models().playerWaterDetector->IsSwim());
}

} // namespace Tolvan
