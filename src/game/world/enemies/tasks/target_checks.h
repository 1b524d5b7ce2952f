// The questions that an enemy's tree asks of its foe: is there one, is it alive, how do we stand, can we get there.
#pragma once

#include "game/world/enemies/tasks/shared_target.h"
#include "kits/behaviour/task.h"

namespace Tolvan {

class NavMeshAgent;

class TargetNotNull final : public ConditionTask {
public:
    SharedNode targetGO;
    SharedTarget target;

private:
    TaskStatus Update() override;
};

class TargetAlive final : public ConditionTask {
public:
    SharedTarget Target;

private:
    TaskStatus Update() override;
};

class CompareRelation final : public ConditionTask {
public:
    SharedTarget target;
    Relation compareTo{};

private:
    void TreeStarted() override;
    TaskStatus Update() override;

    GroupID groupID = GroupID::None;
};

// Reachable also where the mesh ends short of the foe but within reach of it, as on a rock in the shallows.
class CanReachTarget final : public ConditionTask {
public:
    SharedNode targetObject;
    Shared<float> reachDistance = 1.0f;

private:
    void TreeStarted() override;
    TaskStatus Update() override;

    Ref<NavMeshAgent> agent;
    std::vector<Vec3> corners;
};

} // namespace Tolvan
