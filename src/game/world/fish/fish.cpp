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

float DegreesBetween(Quat a, Quat b) {
    const float cosine = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2 * std::acos(cosine));
}

} // namespace

void Fish::Created() {
    fishTransform = &GetNode();
    playerTransform = Models().playerGO;
    playerEscapeDistanceSqr = playerEscapeDistance * playerEscapeDistance;
    if (animator) speedHash = animator->ParameterId("Speed");
    behaviour = StartRoutine(Behaviour());
}

void Fish::Enabled() {
    StartRoutine(WatchPlayer());
}

void Fish::Init(Vec3 size, Vec3 rotation, Vec3 center) {
    swimZoneSize = size;
    swimZoneRotation = rotation;
    startPoint = center;
    Restart();
}

void Fish::FishDeath() {
    Models().levelingModel->AddExperience(catchExperience);
    OnFishDeath.Raise();
}

void Fish::Restart() {
    behaviour.Stop();
    behaviour = StartRoutine(Behaviour());
}

// The player scares it off at once, but is looked for only now and then, so that a resting fish costs no frame.
Routine Fish::WatchPlayer() {
    while (true) {
        co_await Seconds(updateEscapeTimeRate);
        lastEscapeUpdateTime = Time::Now();
        const bool wasEscape = isEscape;
        isEscape = playerTransform && fishTransform &&
                   DistanceSqr(playerTransform->Position(), fishTransform->Position()) < playerEscapeDistanceSqr;
        if (isEscape && !wasEscape) Restart();
    }
}

Vec3 Fish::RandomPointInZone() const {
    RandomGenerator& random = Random();
    const Vec3 half = swimZoneSize / 2.0f;
    const Vec3 offset{random.Between(-half.x, half.x), random.Between(-half.y, half.y),
                      random.Between(-half.z, half.z)};
    return startPoint + FromEuler(swimZoneRotation) * offset;
}

Routine Fish::Behaviour() {
    while (true) {
        SetSpeed(0);
        Vec3 level = ToEuler(GetNode().Rotation());
        level.x = 0;
        co_await TurnTo(FromEuler(level));

        co_await Seconds(isEscape ? 0.0 : Random().Between(idleMinTime, idleMaxTime));

        destinationPoint = RandomPointInZone();
        SetSpeed(0);
        co_await TurnTo(LookRotation(destinationPoint - GetNode().Position()));

        co_await SwimTo(isEscape ? escapeSpeed : normalSpeed);
    }
}

Routine Fish::TurnTo(Quat target) {
    Node& node = GetNode();
    while (true) {
        const float left = DegreesBetween(node.Rotation(), target);
        if (left <= 0.01f) break;
        const float step = rotationSpeed * Time::Delta();
        node.SetRotation(step >= left ? target : glm::slerp(node.Rotation(), target, step / left));
        co_await NextFrame();
    }
}

Routine Fish::SwimTo(float speed) {
    SetSpeed(speed);
    Node& node = GetNode();
    while (DistanceSqr(node.Position(), destinationPoint) > 0.01f) {
        const Vec3 gap = destinationPoint - node.Position();
        const float length = glm::length(gap);
        const float step = std::min(speed * Time::Delta(), length);
        node.SetPosition(node.Position() + gap * (step / length));
        co_await NextFrame();
    }
}

void Fish::SetSpeed(float speed) {
    if (animator && speedHash >= 0) animator->SetFloat(speedHash, speed);
}

} // namespace Tolvan
