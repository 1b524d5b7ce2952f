/*
 * Plays a step each time the ground covered adds up to one, choosing the clip by how deep the
 * player is in water, and plays a landing when the locomotion reports one.
 */
#include "game/player/movement/footsteps.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/player/damage/fall_damage.h"

namespace Tolvan {

void PlayerFoostepsEffect::Enabled() {
    subscriptions.Add(characterLocomotion->OnLand, this, &PlayerFoostepsEffect::Land);
}

void PlayerFoostepsEffect::Frame() {
    if (!characterLocomotion->IsGrounded() || !characterLocomotion->IsMoving()) return;
    // At speed 2 with 4 steps to the metre, a frame of 0.02 s adds 0.16, so the seventh frame
    // passes 1 and sounds.
    timer += glm::length(OnMap(characterLocomotion->Velocity())) * stepsSpeed * Time::Delta();
    if (timer <= 1) return;
    audioSource->PlayOneShot(NextStep());
    timer = 0;
    isFirstStep = !isFirstStep;
}

const AudioClip& PlayerFoostepsEffect::NextStep() const {
    // Asked before wading, since a swimmer who also counts as in water would otherwise get the
    // wading clips.
    if (waterDetector->IsSwim()) return isFirstStep ? waterSwim1 : waterSwim2;
    if (waterDetector->IsInWater()) return isFirstStep ? waterStep1 : waterStep2;
    return isFirstStep ? groundStep1 : groundStep2;
}

void PlayerFoostepsEffect::Land(float height) const {
    if (height < minHeightFallSound) return;
    const bool splashes = Models().playerFallDamageModel->WaterDepthUnder(GetNode().Position()).has_value();
    audioSource->PlayOneShot(splashes ? fallWater : fallGround);
}

} // namespace Tolvan
