// Finds a foe near enough to attack: the first of the active targets in range, toward whose group the enemy's own is
// aggressive, and in sight when asked. It looks only every fifth tick, each enemy at its own moment, so that a crowd
// of them does not all look in one frame.
#pragma once

#include "engine/core/layer_mask.h"
#include "game/framework/layers.h"
#include "game/world/enemies/tasks/shared_target.h"
#include "kits/behaviour/task.h"

namespace Tolvan {

class EnemiesWithinDistance final : public ConditionTask {
public:
    Shared<float> magnitude = 5.0f;
    Shared<bool> lineOfSight = true;
    // What hides a foe. Zones are triggers, which the sight passes through, so by default nothing hides one.
    LayerMask sightObstaclesLayerMask{Layer::Zone};
    // Of the enemy's eyes and of the foe's body, from their nodes.
    Shared<Vec3> offset = Vec3{0};
    Shared<Vec3> targetOffset = Vec3{0};
    SharedNode currentTargetObject;
    SharedTarget currentTarget;

private:
    void TreeStarted() override;
    void Start() override;
    TaskStatus Update() override;

    TaskStatus Scan();
    bool InSight(const Target& foe) const;

    float sqrMagnitude = 25;
    GroupID groupID = GroupID::None;
    int updateCounter = 0;
    TaskStatus status = TaskStatus::Failure;
};

} // namespace Tolvan
