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

TaskStatus RepeaterTask::Update() {
    const TaskStatus answer = Child().Tick();
    if (answer == TaskStatus::Running) return answer;
    if (answer == TaskStatus::Failure && endOnFailure) return answer;
    ++done;
    return count > 0 && done >= count ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus UntilTask::Update() {
    return Child().Tick() == until ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus CooldownTask::Update() {
    if (cooling && Time::Now() + Time::tolerance < readyAt) return TaskStatus::Failure;
    cooling = false;
    const TaskStatus answer = Child().Tick();
    if (answer == TaskStatus::Success || answer == TaskStatus::Failure) {
        cooling = true;
        readyAt = Time::Now() + seconds;
    }
    return answer;
}

TaskStatus ConditionalWaitTask::Update() {
    if (!met) {
        if (children.front()->Tick() != TaskStatus::Success) return TaskStatus::Running;
        met = true;
    }
    return children.back()->Tick();
}

Branch Inverter(Branch child) {
    return std::make_unique<InverterTask>(std::move(child));
}

Branch Repeat(int count, Branch child) {
    return std::make_unique<RepeaterTask>(count, false, std::move(child));
}

Branch RepeatForever(Branch child) {
    return Repeat(0, std::move(child));
}

Branch RepeatUntilFailed(int count, Branch child) {
    return std::make_unique<RepeaterTask>(count, true, std::move(child));
}

Branch UntilFailure(Branch child) {
    return std::make_unique<UntilTask>(TaskStatus::Failure, std::move(child));
}

Branch UntilSuccess(Branch child) {
    return std::make_unique<UntilTask>(TaskStatus::Success, std::move(child));
}

Branch Cooldown(float seconds, Branch child) {
    return std::make_unique<CooldownTask>(seconds, std::move(child));
}

Branch ConditionalWait(Branch condition, Branch child) {
    return std::make_unique<ConditionalWaitTask>(std::move(condition), std::move(child));
}

} // namespace Tolvan
