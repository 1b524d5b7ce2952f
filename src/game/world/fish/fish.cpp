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

// One routine, with the turns and the swims as steps of it, so that a settled frame allocates nothing.
Routine Fish::Behaviour() {
    while (true) {
        SetSpeed(0);
        Vec3 level = ToEuler(GetNode().Rotation());
        level.x = 0;
        const Quat levelled = FromEuler(level);
        while (!TurnStep(levelled)) co_await NextFrame();

        co_await Seconds(isEscape ? 0.0 : Random().Between(idleMinTime, idleMaxTime));

        destinationPoint = RandomPointInZone();
        SetSpeed(0);
        const Quat facing = LookRotation(destinationPoint - GetNode().Position());
        while (!TurnStep(facing)) co_await NextFrame();

        const float speed = isEscape ? escapeSpeed : normalSpeed;
        SetSpeed(speed);
        while (!SwimStep(speed)) co_await NextFrame();
    }
}

bool Fish::TurnStep(Quat target) {
    Node& node = GetNode();
    const float left = DegreesBetween(node.Rotation(), target);
    if (left <= 0.01f) return true;
    const float step = rotationSpeed * Time::Delta();
    node.SetRotation(step >= left ? target : glm::slerp(node.Rotation(), target, step / left));
    return false;
}

bool Fish::SwimStep(float speed) {
    Node& node = GetNode();
    const Vec3 gap = destinationPoint - node.Position();
    if (glm::dot(gap, gap) <= 0.01f) return true;
    const float length = glm::length(gap);
    node.SetPosition(node.Position() + gap * (std::min(speed * Time::Delta(), length) / length));
    return false;
}

void Fish::SetSpeed(float speed) {
    if (animator && speedHash >= 0) animator->SetFloat(speedHash, speed);
}

} // namespace Tolvan
