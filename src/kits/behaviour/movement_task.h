// The base of tasks that walk their node somewhere, through whatever agent moves it over the ground.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kits/behaviour/shared_variables.h"
#include "kits/behaviour/task.h"

namespace Tolvan {

// What a movement task asks of the component that finds the way and walks it.
class MovementAgent {
public:
    virtual ~MovementAgent() = default;

    virtual void SetSpeed(float metresPerSecond) = 0;
    // False when no way there can be planned.
    virtual bool SetDestination(Vec3 point) = 0;
    // While the way is still being planned the distance below means nothing.
    virtual bool IsPathPending() const = 0;
    // Along the way that it follows, to its end.
    virtual float RemainingDistance() const = 0;
};

// Takes the agent on the tree's node when the tree starts and walks at `speed` from each start. The agent keeps its
// destination when the task ends, so that a task may go on towards it in its next run.
class NavigationMovementTask : public ActionTask {
public:
    Shared<float> speed = 2.0f;
    Shared<float> arrivedDistance = 0.2f;

protected:
    void TreeStarted() override;
    void Start() override;

    // False without an agent, or when no way there can be planned.
    bool SetDestination(Vec3 point);
    bool HasArrived() const;

    MovementAgent* Agent() const { return agent.Get(); }

private:
    Ref<MovementAgent> agent;
};

} // namespace Tolvan
