#include "kits/behaviour/task.h"

#include "engine/core/failure.h"
#include "kits/behaviour/behaviour_tree.h"

namespace Tolvan {

TaskStatus Task::Tick() {
    if (status != TaskStatus::Running) Start();
    // Running while it updates, so that an abort from inside the update reaches it.
    status = TaskStatus::Running;
    const TaskStatus answer = Update();
    // An update may switch its own tree off, which interrupts it there and then: it has ended already.
    if (status != TaskStatus::Running) return status;
    status = answer;
    if (status != TaskStatus::Running) End();
    return status;
}

void Task::Interrupt() {
    if (status != TaskStatus::Running) return;
    InterruptChildren();
    status = TaskStatus::Inactive;
    End();
}

TaskStatus Task::Reevaluate() {
    status = Update();
    return status;
}

void Task::Forget() {
    if (status != TaskStatus::Running) status = TaskStatus::Inactive;
}

BehaviourTree& Task::Tree() const {
    Require(tree != nullptr, "a task was used before its tree started");
    return *tree;
}

Node& Task::Owner() const {
    return Tree().GetNode();
}

void Task::Join(BehaviourTree& owner) {
    tree = &owner;
    TreeStarted();
}

ParentTask::ParentTask(Branches branches) {
    children.reserve(branches.size());
    for (const Branch& branch : branches) {
        children.push_back(branch.Take());
        Require(children.back() != nullptr, "a branch was used twice");
    }
}

void ParentTask::InterruptChildren() {
    for (const auto& child : children) child->Interrupt();
}

void ParentTask::Join(BehaviourTree& owner) {
    Task::Join(owner);
    for (const auto& child : children) child->Join(owner);
}

} // namespace Tolvan
