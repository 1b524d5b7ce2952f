/*
 * Times the wait task against the game clock and wraps the stock tasks as branches for an outline.
 */
#include "kits/behaviour/stock_tasks.h"

#include "engine/core/time.h"

namespace Tolvan {

void WaitTask::Start() {
    until = Time::Now() + seconds;
}

TaskStatus WaitTask::Update() {
    // The tolerance lets a tick that falls a rounding error short of the end count.
    return Time::Now() + Time::tolerance >= until ? TaskStatus::Success : TaskStatus::Running;
}

Branch Check(std::function<bool()> condition) {
    return std::make_unique<LambdaCondition>(std::move(condition));
}

Branch Action(std::function<TaskStatus()> action) {
    return std::make_unique<LambdaAction>(std::move(action));
}

Branch Wait(float seconds) {
    return std::make_unique<WaitTask>(seconds);
}

Branch Idle() {
    return std::make_unique<IdleTask>();
}

} // namespace Tolvan
