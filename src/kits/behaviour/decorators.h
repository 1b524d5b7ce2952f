// Tasks that change how their one child runs or what its answer means.
#pragma once

#include "kits/behaviour/task.h"

namespace Tolvan {

class Decorator : public ParentTask {
public:
    explicit Decorator(Branch child) : ParentTask({std::move(child)}) {}

protected:
    Task& Child() const { return *children.front(); }
};

// Success for Failure and Failure for Success. It is conditional when its child is.
class InverterTask final : public Decorator {
public:
    using Decorator::Decorator;

    bool IsConditional() const override { return Child().IsConditional(); }

private:
    TaskStatus Update() override;
};

// Runs its child again on the next tick after it ends, `count` times in all (0: without end). With `endOnFailure`, a
// failure of the child ends it with that failure.
class RepeaterTask final : public Decorator {
public:
    RepeaterTask(int repeatCount, bool stopOnFailure, Branch child)
        : Decorator(std::move(child)), count(repeatCount), endOnFailure(stopOnFailure) {}

private:
    void Start() override { done = 0; }
    TaskStatus Update() override;

    int count;
    bool endOnFailure;
    int done = 0;
};

// Runs its child again on the next tick until it answers `until`, and then succeeds.
class UntilTask final : public Decorator {
public:
    UntilTask(TaskStatus untilAnswer, Branch child) : Decorator(std::move(child)), until(untilAnswer) {}

private:
    TaskStatus Update() override;

    TaskStatus until;
};

// After its child ends, fails at once for `seconds` of game time, without running it.
class CooldownTask final : public Decorator {
public:
    CooldownTask(float cooldownSeconds, Branch child) : Decorator(std::move(child)), seconds(cooldownSeconds) {}

private:
    TaskStatus Update() override;

    float seconds;
    double readyAt = 0;
    bool cooling = false;
};

// Answers Running until its condition succeeds, and from then on in this run is its child.
class ConditionalWaitTask final : public ParentTask {
public:
    ConditionalWaitTask(Branch condition, Branch child) : ParentTask({std::move(condition), std::move(child)}) {}

private:
    void Start() override { met = false; }
    TaskStatus Update() override;

    bool met = false;
};

Branch Inverter(Branch child);
Branch Repeat(int count, Branch child);
Branch RepeatForever(Branch child);
Branch RepeatUntilFailed(int count, Branch child);
Branch UntilFailure(Branch child);
Branch UntilSuccess(Branch child);
Branch Cooldown(float seconds, Branch child);
Branch ConditionalWait(Branch condition, Branch child);

} // namespace Tolvan
