// The tasks that every tree can use: conditions and actions written in place, waiting, idling, and hearing an event
// that was sent to the tree.
#pragma once

#include "kits/behaviour/behaviour_tree.h"

#include <concepts>
#include <functional>
#include <tuple>
#include <utility>

namespace Tolvan {

class LambdaCondition final : public ConditionTask {
public:
    explicit LambdaCondition(std::function<bool()> condition) : test(std::move(condition)) {}

private:
    TaskStatus Update() override { return test() ? TaskStatus::Success : TaskStatus::Failure; }

    std::function<bool()> test;
};

class LambdaAction final : public ActionTask {
public:
    explicit LambdaAction(std::function<TaskStatus()> action) : act(std::move(action)) {}

private:
    TaskStatus Update() override { return act(); }

    std::function<TaskStatus()> act;
};

// Succeeds once `seconds` of game time have passed since it began.
class WaitTask final : public ActionTask {
public:
    explicit WaitTask(float waitSeconds) : seconds(waitSeconds) {}

private:
    void Start() override;
    TaskStatus Update() override;

    float seconds;
    double until = 0;
};

// Runs until something aborts it.
class IdleTask final : public ActionTask {
    TaskStatus Update() override { return TaskStatus::Running; }
};

// Succeeds once the event has been sent to the tree since this task last ended, and keeps its arguments in the given
// variables (or drops those given none). As a conditional, it lets an abort interrupt whatever runs when the event
// comes. What was sent before the tree was last enabled is not heard. Its run spends what it heard, so under a self
// abort it would end its own branch on the next tick: let it abort lower priorities instead.
template <class... Args>
class ReceivedTask final : public ConditionTask {
public:
    ReceivedTask(EventName<Args...> eventName, SharedVariable<Args>*... into) : name(eventName), outputs(into...) {}

private:
    void TreeStarted() override {
        Tree().TreeEvent(name).Add(&Tree(), [this](const Args&... args) { Hear(args...); });
    }

    TaskStatus Update() override {
        return heard && heardInLife == Tree().Life() ? TaskStatus::Success : TaskStatus::Failure;
    }

    // Only a run that ends consumes the event: asking again for an abort leaves it for the run that follows.
    void End() override { heard = false; }

    void Hear(const Args&... args) {
        heard = true;
        heardInLife = Tree().Life();
        Keep(std::index_sequence_for<Args...>{}, args...);
    }

    template <std::size_t... Index>
    void Keep(std::index_sequence<Index...>, const Args&... args) {
        ((std::get<Index>(outputs) ? std::get<Index>(outputs)->SetValue(args) : void()), ...);
    }

    EventName<Args...> name;
    std::tuple<SharedVariable<Args>*...> outputs;
    std::uint32_t heardInLife = 0;
    bool heard = false;
};

Branch Check(std::function<bool()> condition);
Branch Action(std::function<TaskStatus()> action);
Branch Wait(float seconds);
Branch Idle();

// An action that always succeeds.
template <std::invocable Act>
    requires std::is_void_v<std::invoke_result_t<Act>>
Branch Action(Act act) {
    return Action([act = std::move(act)]() mutable {
        act();
        return TaskStatus::Success;
    });
}

template <class... Args>
Branch Received(EventName<Args...> name) {
    return std::make_unique<ReceivedTask<Args...>>(name, static_cast<SharedVariable<Args>*>(nullptr)...);
}

template <class... Args>
Branch Received(EventName<Args...> name, std::type_identity_t<SharedVariable<Args>*>... into) {
    return std::make_unique<ReceivedTask<Args...>>(name, into...);
}

} // namespace Tolvan
