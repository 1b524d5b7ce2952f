// What the player is looking at: the collider that the aim probe found last, where and how far away.
#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"

#include <string>

namespace Tolvan {

class RaycastModel : public Component {
public:
    std::string playerTag = "Player";
    std::string enemyTag = "Enemy";
    std::string buildingTag = "Building";
    std::string fishTag = "Fish";
    // In metres: the reach when the weapon held has no "Range".
    float defaultWeaponRange = 2;

    const std::string& PlayerTag() const { return playerTag; }
    const std::string& EnemyTag() const { return enemyTag; }
    const std::string& BuildingTag() const { return buildingTag; }
    const std::string& FishTag() const { return fishTag; }
    float DefaultWeaponRange() const { return defaultWeaponRange; }

    bool HasHitObject() const { return static_cast<bool>(hitCollider); }
    Vec3 RaycastStartPoint() const { return raycastManagerTransform ? raycastManagerTransform->Position() : Vec3{0}; }
    void SetRaycastManagerTransform(Node& transform) { raycastManagerTransform = transform; }

    Collider* HitCollider() const { return hitCollider.Get(); }
    void SetHitCollider(Collider* value);

    Vec3 HitPoint() const { return hitPoint; }
    void SetHitPoint(Vec3 value) { hitPoint = value; }
    float HitDistance() const { return hitDistance; }
    void SetHitDistance(float value) { hitDistance = value; }
    bool IsDirectRaycastHit() const { return isDirectRaycastHit; }
    void SetIsDirectRaycastHit(bool value) { isDirectRaycastHit = value; }

    bool IsInDistance() const { return isInDistance; }
    void SetIsInDistance(bool value);

    // With the new collider, or none.
    Event<Collider*> OnHitChanged;
    Event<> OnIsInDistanceChanged;

private:
    Ref<Node> raycastManagerTransform;
    Ref<Collider> hitCollider;
    Vec3 hitPoint{0};
    float hitDistance = 0;
    bool isDirectRaycastHit = false;
    bool isInDistance = false;
};

} // namespace Tolvan
