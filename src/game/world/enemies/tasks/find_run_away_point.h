// Chooses where a frightened enemy runs: straight away from its foe, else to either side, else back past it, and
// where none of those can be walked to, home to where it stood when its tree started.
#pragma once

#include "game/world/enemies/tasks/shared_target.h"
#include "kits/behaviour/task.h"

#include <optional>

namespace Tolvan {

class NavMeshAgent;

class FindRunAwayPoint final : public ActionTask {
public:
    SharedNode targetObject;
    Shared<Vec3> runAwayPoint;
    Shared<float> runAwayDistance;

private:
    void TreeStarted() override;
    TaskStatus Update() override;

    std::optional<Vec3> Reachable(Vec3 point);

    Ref<NavMeshAgent> agent;
    Vec3 startPosition{0};
    std::vector<Vec3> path;
};

} // namespace Tolvan
