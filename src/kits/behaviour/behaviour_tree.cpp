#include "kits/behaviour/behaviour_tree.h"

#include "engine/core/random.h"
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
    staggered = false;
    if (!std::exchange(started, true)) root->Join(*this);
}

void BehaviourTree::Disabled() {
    if (root) root->Interrupt();
}

void BehaviourTree::Frame() {
    if (!root) return;
    untilTick -= Time::Delta();
    if (untilTick > Time::tolerance) return;
    // After its first tick a tree waits a random part of its rate once, so that trees which woke together, as a band
    // that came out at once, do not all think in the same frame ever after.
    untilTick = staggered || tickSeconds <= 0 ? tickSeconds : Random().Between(0, tickSeconds);
    staggered = true;
    root->Tick();
}

} // namespace Tolvan
