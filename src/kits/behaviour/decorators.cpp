/*
 * Wraps one child and alters what its parent hears: one task swaps success and failure, the other
 * fails without ticking the child until a wait is over.
 */
#include "kits/behaviour/decorators.h"

#include "engine/core/time.h"

namespace Tolvan {

TaskStatus InverterTask::Update() {
    switch (const TaskStatus answer = Child().Tick()) {
    case TaskStatus::Success: return TaskStatus::Failure;
    case TaskStatus::Failure: return TaskStatus::Success;
    default: return answer;
    }
}

Branch Inverter(Branch child) {
    return std::make_unique<InverterTask>(std::move(child));
}

TaskStatus CooldownTask::Update() {
    if (cooling && Time::Now() + Time::tolerance < readyAt) return TaskStatus::Failure;
    cooling = false;
    const TaskStatus answer = Child().Tick();
    // Only an ended child starts the wait, so a running one is ticked on. With 2 seconds, an end
    // at 10 blocks it until about 12.
    if (answer == TaskStatus::Success || answer == TaskStatus::Failure) {
        cooling = true;
        readyAt = Time::Now() + seconds;
    }
    return answer;
}

Branch Cooldown(float seconds, Branch child) {
    return std::make_unique<CooldownTask>(seconds, std::move(child));
}

} // namespace Tolvan
