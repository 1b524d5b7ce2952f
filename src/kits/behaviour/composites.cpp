/*
 * Runs children in order over many ticks. `current` stays on a child that is still running, so the
 * next tick resumes there; before that, GoBackIfChanged asks earlier conditions again and may move
 * `current` back. The loops in the two Update methods differ only in which answer lets them go on
 * to the next child.
 */
#include "kits/behaviour/composites.h"

namespace Tolvan {

void Composite::Start() {
    current = 0;
    for (const auto& child : children) child->Forget();
}

void Composite::GoBackIfChanged() {
    for (std::size_t earlier = 0; earlier < current; ++earlier) {
        Task& child = *children[earlier];
        bool changed = false;
        if (AbortsSelf() && child.IsConditional() && child.Status() != TaskStatus::Inactive) {
            // Kept before the call, so that the comparison holds even if Reevaluate replaces the
            // status.
            const TaskStatus before = child.Status();
            changed = child.Reevaluate() != before;
        } else if (auto* composite = dynamic_cast<Composite*>(&child)) {
            changed = composite->AbortsLowerPriority() && composite->ConditionsChanged();
        }
        if (changed) {
            // Interrupted while `current` still points at it. With conditions at 0 and 1 and child
            // 2 running, a change at 1 stops child 2 and sets `current` to 1, and the loop in
            // Update ticks on from there.
            children[current]->Interrupt();
            current = earlier;
            return;
        }
    }
}

bool Composite::ConditionsChanged() {
    for (const auto& child : children) {
        // An inactive condition has no earlier answer to compare with.
        if (!child->IsConditional() || child->Status() == TaskStatus::Inactive) continue;
        const TaskStatus before = child->Status();
        if (child->Reevaluate() != before) return true;
    }
    return false;
}

TaskStatus SequenceTask::Update() {
    // Asked only while a child is still running from an earlier tick, as otherwise there is
    // nothing to abort.
    if (current < children.size() && children[current]->IsRunning()) GoBackIfChanged();
    for (; current < children.size(); ++current)
        if (const TaskStatus answer = children[current]->Tick(); answer != TaskStatus::Success) return answer;
    // Also the answer when there are no children; an empty selector fails instead.
    return TaskStatus::Success;
}

TaskStatus SelectorTask::Update() {
    if (current < children.size() && children[current]->IsRunning()) GoBackIfChanged();
    for (; current < children.size(); ++current)
        if (const TaskStatus answer = children[current]->Tick(); answer != TaskStatus::Failure) return answer;
    return TaskStatus::Failure;
}

Branch Sequence(Branches children) {
    return Sequence(Abort::None, children);
}

Branch Sequence(Abort abort, Branches children) {
    return std::make_unique<SequenceTask>(abort, children);
}

Branch Selector(Branches children) {
    return Selector(Abort::None, children);
}

Branch Selector(Abort abort, Branches children) {
    return std::make_unique<SelectorTask>(abort, children);
}

} // namespace Tolvan
