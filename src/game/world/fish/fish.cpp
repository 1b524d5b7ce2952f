/*
 * Runs each fish as a small state machine, stepped once a frame by a single component: a look for
 * the player, then as many steps as end within that frame. The steps hand over through shared
 * fields: turnTarget serves both turns, restUntil the rest, destinationPoint and swimSpeed the
 * swim. BeginSequence is the one way back to the first step, whether after an arrival, a fright or
 * a new box.
 */
#include "game/world/fish/fish.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

float DistanceSqr(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

// A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
// keeps a rounding error from making acos return NaN. A cosine of 0.7071 gives 2 * 45 = 90
// degrees.
float DegreesBetween(Quat a, Quat b) {
    const float cosine = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2 * std::acos(cosine));
}

} // namespace

void Fish::Created() {
    fishTransform = &GetNode();
    playerTransform = Models().playerGO;
    // Squared once, so the distance must be set before this runs: 3 becomes 9, to be held against
    // a squared gap.
    playerEscapeDistanceSqr = playerEscapeDistance * playerEscapeDistance;
    if (animator) speedHash = animator->ParameterId("Speed");
    BeginSequence();
}

void Fish::Init(Vec3 size, Vec3 rotation, Vec3 center) {
    swimZoneSize = size;
    swimZoneRotation = rotation;
    startPoint = center;
    BeginSequence();
}

void Fish::FishDeath() {
    Models().levelingModel->AddExperience(catchExperience);
    // Raised last, since a listener may give the fish back to its pool during the call, as its
    // spawner does.
    OnFishDeath.Raise();
}

Vec3 Fish::RandomPointInZone() const {
    RandomGenerator& random = Random();
    const Vec3 half = swimZoneSize / 2.0f;
    // Drawn along the box's own axes and turned afterwards: a size of 4, 1, 4 gives x and z from
    // -2 to 2 and y from -0.5 to 0.5.
    const Vec3 offset{random.Between(-half.x, half.x), random.Between(-half.y, half.y),
                      random.Between(-half.z, half.z)};
    return startPoint + FromEuler(swimZoneRotation) * offset;
}

void FishSwimming::Frame() {
    const std::span<Fish* const> fish = Fish::All();
    for (Fish* one : fish) one->Swim();
}

// The behaviour is a sequence of steps, each taken up in the frame in which the one before it ends: level out, rest,
// face a point of the box, swim there, and again.
void Fish::Swim() {
    WatchPlayer();
    // This can't spin: Level returns false even when it ends, so one frame goes at most through
    // Rest, Face and Swim into a single Level.
    while (Advance()) {
    }
}

// The player scares it off at once, but is looked for only now and then.
void Fish::WatchPlayer() {
    const double now = Time::Now();
    if (now - lastEscapeUpdateTime <= updateEscapeTimeRate) return;
    lastEscapeUpdateTime = now;
    const bool wasEscape = isEscape;
    isEscape = playerTransform && fishTransform &&
               DistanceSqr(playerTransform->Position(), fishTransform->Position()) < playerEscapeDistanceSqr;
    // Only the change from calm to frightened restarts the cycle, cutting short a rest or a swim.
    // A fish already fleeing keeps its course.
    if (isEscape && !wasEscape) BeginSequence();
}

void Fish::BeginSequence() {
    SetSpeed(0);
    Vec3 level = ToEuler(GetNode().Rotation());
    // Just the x angle is cleared, so the fish keeps its heading.
    level.x = 0;
    turnTarget = FromEuler(level);
    step = Step::Level;
}

bool Fish::Advance() {
    switch (step) {
    case Step::Level:
        if (!TurnStep(turnTarget)) return false;
        // A rest, even of no time, ends in a later frame.
        restUntil = Time::Now() + (isEscape ? 0.0 : Random().Between(idleMinTime, idleMaxTime));
        step = Step::Rest;
        return false;
    case Step::Rest:
        if (Time::Now() + Time::tolerance < restUntil) return false;
        destinationPoint = RandomPointInZone();
        SetSpeed(0);
        turnTarget = LookRotation(destinationPoint - GetNode().Position());
        step = Step::Face;
        return true;
    case Step::Face:
        if (!TurnStep(turnTarget)) return false;
        // Chosen once per swim: a fish that calms down on the way still arrives at its escape
        // speed.
        swimSpeed = isEscape ? escapeSpeed : normalSpeed;
        SetSpeed(swimSpeed);
        step = Step::Swim;
        return true;
    case Step::Swim:
        if (!SwimStep(swimSpeed)) return false;
        BeginSequence();
        return true;
    }
    return false;
}

bool Fish::TurnStep(Quat target) {
    Node& node = GetNode();
    const float left = DegreesBetween(node.Rotation(), target);
    if (left <= 0.01f) return true;
    const float turn = rotationSpeed * Time::Delta();
    // At 360 degrees a second and a frame of 0.02 s the turn is 7.2, so with 90 left the fraction
    // is 0.08. The frame that reaches the target still returns false; the next one finds nothing
    // left.
    node.SetRotation(turn >= left ? target : glm::slerp(node.Rotation(), target, turn / left));
    return false;
}

bool Fish::SwimStep(float speed) {
    Node& node = GetNode();
    const Vec3 gap = destinationPoint - node.Position();
    // A squared gap of 0.01 means arrival within 0.1 of the point. Returning here also keeps the
    // division below away from a zero length.
    if (glm::dot(gap, gap) <= 0.01f) return true;
    const float length = glm::length(gap);
    node.SetPosition(node.Position() + gap * (std::min(speed * Time::Delta(), length) / length));
    return false;
}

void Fish::SetSpeed(float speed) {
    if (animator && speedHash >= 0) animator->SetFloat(speedHash, speed);
}

} // namespace Tolvan
