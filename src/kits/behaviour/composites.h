// Tasks that run their children in order: a sequence until one fails, a selector until one succeeds. Each can abort
// what runs when a condition that it passed answers otherwise.
#pragma once

#include "kits/behaviour/task.h"

namespace Tolvan {

// Self: while a later child of this composite runs, its conditionals are asked again. Lower priority: while a later
// sibling of this composite runs, this composite's conditionals are asked again. On a changed answer the running
// branch is aborted and the run goes back to the conditional, or to this composite.
enum class Abort : std::uint8_t { None, Self, LowerPriority, Both };

class Composite : public ParentTask {
protected:
    Composite(Abort abortType, Branches branches) : ParentTask(branches), abort(abortType) {}

    void Start() override;

    bool AbortsSelf() const { return abort == Abort::Self || abort == Abort::Both; }
    bool AbortsLowerPriority() const { return abort == Abort::LowerPriority || abort == Abort::Both; }

    // While the child at `current` runs: aborts it and goes back to the first earlier child that wants the run.
    void GoBackIfChanged();

    std::size_t current = 0;

private:
    // Whether a conditional among the children that its last run reached now answers otherwise.
    bool ConditionsChanged();

    Abort abort;
};

class SequenceTask final : public Composite {
public:
    SequenceTask(Abort abortType, Branches branches) : Composite(abortType, branches) {}

private:
    TaskStatus Update() override;
};

class SelectorTask final : public Composite {
public:
    SelectorTask(Abort abortType, Branches branches) : Composite(abortType, branches) {}

private:
    TaskStatus Update() override;
};

Branch Sequence(Branches children);
Branch Sequence(Abort abort, Branches children);
Branch Selector(Branches children);
Branch Selector(Abort abort, Branches children);

} // namespace Tolvan
