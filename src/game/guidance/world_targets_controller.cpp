/*
 * Turns a request for a kind of target into one pointer and one outline. Requests, timed frames
 * and changes in the registry all lead to Pick, which measures, and Pick calls SetCurrentTarget
 * only when its choice differs from the current one. The request stays in typeToShow even while no
 * target of that kind exists, until HideTarget ends it.
 */
#include "game/guidance/world_targets_controller.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/guidance/pointers_model.h"
#include "game/player/aim/outline_model.h"

#include <limits>

namespace Tolvan {

void WorldTargetsController::Enabled() {
    WorldTargetsModel& targets = *Models().worldTargetsModel;
    subscriptions.Add(targets.OnShowTarget, this, &WorldTargetsController::ShowTarget);
    subscriptions.Add(targets.OnHideTarget, this, &WorldTargetsController::HideTarget);
    subscriptions.Add(targets.OnTargetsDictionaryChanged, this, &WorldTargetsController::TargetsChanged);
    player = Models().playerGO;
}

void WorldTargetsController::Disabled() {
    subscriptions.Clear();
    // The pointer and the outline belong to shared models, so they have to be taken back here.
    HideTarget();
}

void WorldTargetsController::Frame() {
    if (typeToShow == WorldTargetType::None) return;
    const auto now = static_cast<float>(Time::Now());
    if (now - lastUpdateTime < updateInterval) return;
    lastUpdateTime = now;
    Pick(typeToShow);
}

void WorldTargetsController::ShowTarget(WorldTargetType type) {
    typeToShow = type;
    Pick(type);
}

void WorldTargetsController::TargetsChanged() {
    if (typeToShow == WorldTargetType::None) return;
    // Restarts the interval, so that Frame does not measure again right after this.
    lastUpdateTime = static_cast<float>(Time::Now());
    Pick(typeToShow);
}

void WorldTargetsController::HideTarget() {
    if (currentTarget) {
        Models().pointersModel->HidePointer(pointerId);
        Models().outlineModel->RemoveOutline(*currentTarget);
    }
    currentTarget = {};
    typeToShow = WorldTargetType::None;
}

// By the objects' own places, not their pointers'; of equal distances the first registered wins.
void WorldTargetsController::Pick(WorldTargetType type) {
    const auto& dictionary = Models().worldTargetsModel->TargetsDictionary();
    const auto list = dictionary.find(type);
    if (list == dictionary.end() || list->second.empty()) {
        // The marks go but typeToShow stays, so a target of this kind that registers later is
        // picked up.
        if (currentTarget) SetCurrentTarget(nullptr);
        return;
    }
    if (!player) return;
    const Vec3 from = player->Position();
    WorldTarget* closestTarget = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (const Ref<WorldTarget>& target : list->second) {
        if (!target) continue;
        const Vec3 offset = target->GetNode().Position() - from;
        // The squared distance gives the same order without a root: offsets (3, 0, 4) and (0, 0,
        // 6) give 25 and 36, so the first is nearer.
        const float distance = glm::dot(offset, offset);
        if (distance < closestDistance) {
            closestDistance = distance;
            closestTarget = target.Get();
        }
    }
    if (closestTarget != currentTarget.Get()) SetCurrentTarget(closestTarget);
}

void WorldTargetsController::SetCurrentTarget(WorldTarget* target) {
    PointersModel& pointers = *Models().pointersModel;
    // The old marks go first, as both pointerId and currentTarget are overwritten below.
    pointers.HidePointer(pointerId);
    if (currentTarget) Models().outlineModel->RemoveOutline(*currentTarget);
    currentTarget = target;
    if (!target) return;
    pointerId = pointers.ShowPointer(target->PointerIndex(), target->PointerPosition());
    Models().outlineModel->AddOutline(*target);
}

} // namespace Tolvan
