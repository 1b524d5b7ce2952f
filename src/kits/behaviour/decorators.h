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

Branch Inverter(Branch child);
Branch Cooldown(float seconds, Branch child);

} // namespace Tolvan
