#include "kits/behaviour/behaviour_tree.h"

#include "engine/core/time.h"

namespace Tolvan {

void BehaviourTree::SetRoot(Branch branch) {
    Require(root == nullptr, "a behaviour tree was given a second root");
    root = branch.Take();
    if (IsLive()) Enabled();
}

TaskStatus BehaviourTree::Status() const {
    return root ? root->Status() : TaskStatus::Inactive;
}

void BehaviourTree::Enabled() {
    if (!root) return;
    ++life;
    untilTick = 0;
    if (!std::exchange(started, true)) root->Join(*this);
}

void BehaviourTree::Disabled() {
    if (root) root->Interrupt();
}

void BehaviourTree::Frame() {
    if (!root) return;
    untilTick -= Time::Delta();
    if (untilTick > Time::tolerance) return;
    untilTick = tickSeconds;
    root->Tick();
}

} // namespace Tolvan
