/*
 * Puts the eyes at the character's smoothed position at the end of each frame, lowered and swung
 * by two separate motions: a bob that follows ground speed and a dip after a landing. Look,
 * landing and placing events change the pitch and the state of those motions between frames. Both
 * run on the character's own time scale, so at 0 they hold still.
 */
#include "kits/character/first_person_view.h"

#include "engine/core/time.h"

#include <algorithm>
#include <numbers>

namespace Tolvan {
namespace {

constexpr float steepestPitch = 85;
constexpr float bobFadeRate = 8;
constexpr float dipPerMetre = 0.05f;
constexpr float deepestDip = 0.2f;
constexpr float secondsToDeepest = 0.08f;

} // namespace

void FirstPersonView::SetPitch(float degrees) {
    pitch = std::clamp(degrees, -steepestPitch, steepestPitch);
    GetNode().SetLocalRotation(FromEuler({pitch, 0, 0}));
}

void FirstPersonView::Enabled() {
    subscriptions.Add(character->input->OnLook, this, &FirstPersonView::Look);
    subscriptions.Add(character->OnLand, this, &FirstPersonView::Land);
    subscriptions.Add(character->OnPlaced, this, &FirstPersonView::Reset);
    Reset();
}

void FirstPersonView::FrameEnd() {
    const float seconds = Time::Delta() * character->TimeScale();
    PlaceEyes(Bob(seconds) - Axis::up * Dip(seconds));
}

void FirstPersonView::Look(Vec2 units) {
    // An absurd saved sensitivity makes them endless, and the view would then be nowhere.
    if (character->TimeScale() == 0 || !std::isfinite(units.x + units.y)) return;
    character->Turn(units.x * degreesPerUnit);
    SetPitch(pitch - units.y * degreesPerUnit);
}

void FirstPersonView::Land(float fallHeight) {
    // A second, smaller bump does not cut the first one short.
    const float depth = std::min(fallHeight * dipPerMetre, deepestDip);
    // Dip(0) reads the present depth without moving its clock. A 2 m fall asks for 0.1 m, and from
    // 4 m on the limit of 0.2 m holds.
    if (depth <= Dip(0)) return;
    dipDepth = depth;
    sinceLanding = 0;
}

void FirstPersonView::Reset() {
    bobStrength = dipDepth = 0;
    SetPitch(0);
    PlaceEyes(Vec3{0});
}

Vec3 FirstPersonView::Bob(float seconds) {
    const float speed = character->IsGrounded() ? glm::length(OnMap(character->Velocity())) : 0;
    // Wraps at two strides because the sideways swing takes two to repeat, while its square, the
    // height, repeats in each.
    strides = std::fmod(strides + speed * seconds / strideLength, 2.0f);
    // The exponential makes the fade independent of frame rate: after 0.1 s about 45% of the old
    // strength is left.
    bobStrength = glm::mix(std::min(speed / character->walkSpeed, 1.3f), bobStrength, std::exp(-bobFadeRate * seconds));
    const float swing = std::sin(strides * std::numbers::pi_v<float>);
    return Vec3{swing / 3, swing * swing - 1, 0} * (bobDepth * bobStrength);
}

float FirstPersonView::Dip(float seconds) {
    sinceLanding += seconds;
    const float phase = sinceLanding / secondsToDeepest;
    // Peaks at exactly dipDepth when phase is 1, then dies away: at phase 2 about 74% is left.
    return dipDepth * phase * std::exp(1 - phase);
}

void FirstPersonView::PlaceEyes(Vec3 sway) const {
    GetNode().SetLocalPosition(character->GetNode().World().ToInner(character->SmoothPosition()) + lookOffset + sway);
}

} // namespace Tolvan
