/*
 * Moves a character once per physics step and lets the shown position follow smoothly. A step
 * takes in any move made from outside, frees the body from overlaps, turns input into drive,
 * handles a jump, and then walks or flies, depending on whether there is footing. Sudden shifts,
 * such as stairs, go into a lag that fades, so that SmoothPosition glides after the feet. Being
 * placed clears the motion and leaves the search for ground to the next step.
 */
#include "kits/character/character_locomotion.h"

#include "engine/core/time.h"

#include <algorithm>

namespace Tolvan {
namespace {

// A press is remembered this long, so one made 0.1 seconds before landing still jumps.
constexpr float earlyJumpSeconds = 0.15f;
constexpr float lateJumpSeconds = 0.12f;
constexpr float fastestFall = 50;
constexpr float fastestSlide = 9;
// Ground this near under a place where the character is put is where it was meant to stand.
constexpr float placingReach = 1.2f;
constexpr float catchUpRate = 12;
constexpr float longestLag = 0.6f;
constexpr float fallBeforeRescue = 25;
constexpr float depthOfTheWorld = 10'000;

Vec3 Shortened(Vec3 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

} // namespace

Vec3 CharacterLocomotion::SmoothPosition() const {
    const Vec3 position = GetNode().Position();
    // When the node no longer stands at the feet, something else has moved it, and there is
    // nothing to blend from.
    return position == feet ? glm::mix(shownBefore, feet + lag, Time::PhysicsBlend()) : position;
}

void CharacterLocomotion::Turn(float degrees) {
    if (timeScale > 0) GetNode().SetRotation(FromEuler({0, Heading() + degrees, 0}));
}

void CharacterLocomotion::SetPositionAndRotation(Vec3 position, Quat rotation) {
    GetNode().SetPosition(position);
    GetNode().SetRotation(FromEuler({0, ToEuler(rotation).y, 0}));
    // Read back from the node, since PhysicsStep compares the feet with that exact value and would
    // take any rounding for another move.
    BeginAt(GetNode().Position());
    OnPlaced.Raise();
}

void CharacterLocomotion::StartAbility(Ability& ability) {
    ability.active = true;
    if (&ability == Jump()) jumpWish = earlyJumpSeconds;
}

void CharacterLocomotion::Enabled() {
    BeginAt(GetNode().Position());
    subscriptions.Add(input->OnRead, this, &CharacterLocomotion::NoticeJumpButton);
}

JumpAbility* CharacterLocomotion::Jump() const {
    for (const auto& [index, ability] : abilities)
        if (auto* jump = dynamic_cast<JumpAbility*>(ability.get())) return jump;
    return nullptr;
}

void CharacterLocomotion::NoticeJumpButton() {
    if (!input->WentDown(InputName::Jump) || timeScale * Time::Scale() == 0) return;
    if (JumpAbility* jump = Jump()) StartAbility(*jump);
}

void CharacterLocomotion::BeginAt(Vec3 position) {
    feet = shownBefore = position;
    lag = drive = velocity = Vec3{0};
    upwardSpeed = jumpWish = jumpGrace = 0;
    footing.reset();
    justPlaced = true;
}

void CharacterLocomotion::PhysicsStep() {
    if (GetNode().Position() != feet) BeginAt(GetNode().Position());
    shownBefore = feet + lag;
    const float seconds = Time::Delta() * timeScale;
    if (seconds <= 0) {
        velocity = Vec3{0};
        moving = false;
        return;
    }

    if (std::exchange(justPlaced, false)) Arrive();
    const Vec3 overlapping = std::exchange(feet, body.PushOut(feet));
    // Hides the push from the eye: feet pushed up by 0.2 add -0.2 to the lag, so feet plus lag
    // stays put.
    lag += overlapping - feet;

    const Vec3 start = feet;
    Steer(seconds);
    JumpIfAsked(seconds);
    // Asked only after Arrive has looked for ground, so a character set down on it does not count
    // as landing.
    const bool wasInTheAir = !footing;
    if (footing)
        Walk(*footing, seconds);
    else
        Fly(seconds);
    velocity = (feet - start) / seconds;
    // At a rate of 12, a step of 0.02 seconds keeps about 79 percent: a lag of 0.45 shrinks to
    // 0.35.
    lag = Shortened(lag, longestLag) * std::exp(-catchUpRate * seconds);
    if (feet != GetNode().Position()) GetNode().SetPosition(feet);
    feet = GetNode().Position();

    if (!footing) {
        RescueIfLost();
        return;
    }
    if (footing->isFirm) safeGround = feet;
    const float fallHeight = std::exchange(fallTop, feet.y) - feet.y;
    if (wasInTheAir) OnLand.Raise(std::max(fallHeight, 0.0f));
}

void CharacterLocomotion::Arrive() {
    feet = body.PushOut(feet);
    if (const Stance below = body.Drop(feet, placingReach); below.footing) {
        feet = below.feet;
        footing = below.footing;
    }
    shownBefore = feet;
    fallTop = feet.y;
}

void CharacterLocomotion::Steer(float seconds) {
    const Vec3 wish = Shortened({input->GetAxis(InputName::Horizontal), 0, input->GetAxis(InputName::Vertical)}, 1);
    moving = wish != Vec3{0};
    float speed = walkSpeed;
    for (const auto& [index, ability] : abilities)
        if (const auto* change = dynamic_cast<const SpeedChange*>(ability.get()); change && change->IsActive())
            speed *= change->multiplier;

    const Vec3 wanted = GetNode().Rotation() * wish * speed;
    drive += Shortened(wanted - drive, (footing ? groundAcceleration : airAcceleration) * seconds);
}

void CharacterLocomotion::JumpIfAsked(float seconds) {
    JumpAbility* jump = Jump();
    if (!jump) return;
    if (footing) jumpGrace = lateJumpSeconds;
    if (jump->active && jumpWish > 0 && jumpGrace > 0) {
        upwardSpeed = jump->force;
        footing.reset();
        // Both go, or the time left over would launch it again in the next step.
        jumpWish = jumpGrace = 0;
    }
    jumpWish = std::max(jumpWish - seconds, 0.0f);
    jumpGrace = std::max(jumpGrace - seconds, 0.0f);
    if (jumpWish == 0 && upwardSpeed <= 0) jump->active = false;
}

void CharacterLocomotion::Walk(Footing from, float seconds) {
    const Stance next = body.Walk(feet, from, drive * seconds);
    const Vec3 moved = next.feet - feet;
    if (next.footing) {
        // What the ground's slope does not account for is a step.
        lag.y -= glm::dot(moved, from.normal) / from.normal.y;
        const Vec3 level{moved.x, 0, moved.z};
        // Only what exceeds the drive goes into the lag: moved 0.15 where the drive allows 0.1, it
        // is set back by 0.05.
        lag -= level - Shortened(level, glm::length(drive) * seconds);
    }
    upwardSpeed = 0;
    feet = next.feet;
    footing = next.footing;
}

void CharacterLocomotion::Fly(float seconds) {
    const float earlierSpeed = std::exchange(upwardSpeed, std::max(upwardSpeed - gravity * seconds, -fastestFall));
    // The mean of both speeds gives the distance under steady gravity: from 2 to 1 over 0.02
    // seconds is 0.03.
    const float climb = (earlierSpeed + upwardSpeed) / 2 * seconds;
    feet = body.Glide(feet, drive * seconds);
    if (climb > 0) {
        const float before = feet.y;
        feet = body.Rise(feet, climb);
        // Less than half the climb counts as a ceiling: 0.04 out of 0.12 ends the rise, where a
        // mere brush does not.
        if (feet.y - before < climb / 2) upwardSpeed = std::min(upwardSpeed, 0.0f);
    } else {
        const Stance next = body.Drop(feet, -climb);
        // Sliding down a bank is gentler than falling off it.
        fallTop -= next.slid;
        // The climb is zero or less here, so this holds when more than a third of the drop was
        // braked.
        if (next.slid > -climb / 3) upwardSpeed = std::max(upwardSpeed, -fastestSlide);
        feet = next.feet;
        footing = next.footing;
    }
    fallTop = std::max(fallTop, feet.y);
}

void CharacterLocomotion::RescueIfLost() {
    // The long ray is cast only after a fall of 25, and any ground it finds lets the fall go on.
    if (fallTop - feet.y < fallBeforeRescue || Physics::Raycast(feet, -Axis::up, depthOfTheWorld, body.solidLayers))
        return;
    // It is tried once, for that ground may have gone with its scene.
    if (const auto ground = std::exchange(safeGround, std::nullopt))
        SetPositionAndRotation(*ground, GetNode().Rotation());
    else
        OnLost.Raise();
}

} // namespace Tolvan
