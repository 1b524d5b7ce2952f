/*
 * Finds what the player is aiming at and writes it to RaycastModel. Probe tries a single ray
 * first; if that meets no target, SearchBox picks one collider from a box ahead. Both routes fill
 * in the collider, point and distance, and the direct flag tells them apart.
 */
#include "game/player/aim/raycast_manager.h"

#include "engine/physics/physics.h"
#include "game/framework/models_holder.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/damage/player_damageable.h"

#include <limits>

namespace Tolvan {

void RaycastManager::Created() {
    model = Models().raycastModel;
    // Without a player the reference stays empty, and SearchBox then has no hit box to leave out.
    if (Models().playerGO)
        if (auto* damageable = Models().playerGO->FindBelow<PlayerDamageable>())
            playerHitBoxCollider = damageable->GetNode().Get<Collider>();
    model->SetRaycastManagerTransform(GetNode());
}

void RaycastManager::PhysicsStep() {
    // The flag starts true, so the first step probes, the second only sets it again, and the third
    // probes.
    if (!isNeedUpdateRaycast) {
        isNeedUpdateRaycast = true;
        return;
    }
    Probe();
    isNeedUpdateRaycast = false;
}

void RaycastManager::Probe() {
    const Vec3 objectPosition = GetNode().Position();
    const auto hit = Physics::Raycast(objectPosition, GetNode().Forward(), distance, {rayCastMask, Triggers::Include});
    // rayCastMask decides what stops the ray, targetMask what counts as a find. Something in the
    // first but not the second blocks the ray and leads to the box search.
    if (hit && targetMask.Contains(hit->collider->Layer())) {
        // A new collider raises OnHitChanged here, before the distance, point and flag below are
        // written.
        model->SetHitCollider(hit->collider);
        model->SetHitDistance(hit->distance);
        model->SetHitPoint(hit->point);
        model->SetIsDirectRaycastHit(true);
        return;
    }
    model->SetIsDirectRaycastHit(false);
    SearchBox(objectPosition);
}

void RaycastManager::SearchBox(Vec3 objectPosition) {
    const Transform& probe = GetNode().World();
    const OrientedBox box{probe.ToOuter(overlapBoxCenter), overlapBoxHalfExtents, probe.rotation};
    const std::span<Collider*> found = Physics::OverlapBox(box, {targetMask, Triggers::Include}, overlapColliders);

    constexpr float farthest = std::numeric_limits<float>::max();
    float sqrClosestDistance = farthest;
    float sqrClosestEnemyDistance = farthest;
    Collider* closestCollider = nullptr;
    Collider* closestEnemyCollider = nullptr;
    Vec3 hitPoint{0};
    Vec3 enemyHitPoint{0};

    for (Collider* collider : found) {
        // The player's own hit box is never a find. Buildings and fish are passed over too, so
        // only the ray can pick them.
        if (collider == playerHitBoxCollider.Get() || collider->Tag() == model->BuildingTag() ||
            collider->Tag() == model->FishTag())
            continue;
        // Distance runs to the nearest point of the collider, not to its centre, so large things
        // are judged fairly.
        const Vec3 point = collider->ClosestPoint(objectPosition);
        const Vec3 offset = point - objectPosition;
        const float sqrDistance = glm::dot(offset, offset);
        if (sqrDistance < sqrClosestDistance) {
            sqrClosestDistance = sqrDistance;
            closestCollider = collider;
            hitPoint = point;
        }
        if (found.size() > 1 && collider->Tag() == model->EnemyTag() && sqrDistance < sqrClosestEnemyDistance) {
            sqrClosestEnemyDistance = sqrDistance;
            closestEnemyCollider = collider;
            enemyHitPoint = point;
        }
    }
    // An enemy anywhere in the box matters more than whatever stands nearer.
    if (found.size() > 1 && closestEnemyCollider && sqrClosestEnemyDistance > sqrClosestDistance) {
        // With a crate at 1 m and an enemy at 3 m the squares are 1 and 9: the enemy replaces the
        // crate, and the distance stored below is 3.
        closestCollider = closestEnemyCollider;
        sqrClosestDistance = sqrClosestEnemyDistance;
        hitPoint = enemyHitPoint;
    }

    model->SetHitCollider(closestCollider);
    model->SetHitPoint(closestCollider ? hitPoint : Vec3{0});
    // A distance of 0 also stands for nothing found, so check the collider first.
    model->SetHitDistance(closestCollider ? std::sqrt(sqrClosestDistance) : 0);
}

} // namespace Tolvan
