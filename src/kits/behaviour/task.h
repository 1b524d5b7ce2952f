// The pieces that a behaviour tree is made of: tasks that answer Running, Success or Failure each time they are ticked.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Tolvan {

class BehaviourTree;
class Node;

// The numbers are those that authored trees compare with.
enum class TaskStatus : std::uint8_t { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    // The answer of its last update, kept after it ends. Inactive when its parent began again since.
    TaskStatus Status() const { return status; }
    bool IsRunning() const { return status == TaskStatus::Running; }

    // Start when it was not running, then Update, and End when that update finished it.
    TaskStatus Tick();

    // Ends it where it stands, after everything that runs below it. Nothing happens to one that is not running.
    void Interrupt();

    // A conditional answers at once and can be asked again while later tasks run, so that an abort notices a change.
    virtual bool IsConditional() const { return false; }

    // Asks a conditional again, without starting it again, and keeps the answer.
    TaskStatus Reevaluate();

    // Clears the kept answer of one that is not running, when its parent begins a new run.
    void Forget();

    // Only from its hooks: the tree is set when it starts.
    BehaviourTree& Tree() const;
    Node& Owner() const;

protected:
    // Once, when the tree first starts, before any task is ticked.
    virtual void TreeStarted() {}
    // Each time it begins.
    virtual void Start() {}
    virtual TaskStatus Update() = 0;
    // After the update that finished it, or when it is aborted.
    virtual void End() {}
    virtual void InterruptChildren() {}

    // Gives it, and all below it, to the tree, parents before their children.
    virtual void Join(BehaviourTree& owner);

private:
    friend class BehaviourTree;
    friend class ParentTask;

    BehaviourTree* tree = nullptr;
    TaskStatus status = TaskStatus::Inactive;
};

// One task being handed to its parent while a tree is written out, so that the braces of the outline can hold tasks
// that are owned alone.
class Branch {
public:
    template <std::derived_from<Task> T>
    Branch(std::unique_ptr<T> owned) : task(std::move(owned)) {}

    // An outline's braces give constant branches, so the task is moved out of a mutable member, once.
    std::unique_ptr<Task> Take() const { return std::move(task); }

private:
    mutable std::unique_ptr<Task> task;
};

using Branches = std::initializer_list<Branch>;

// The base of composites and decorators: the tasks below it, in order.
class ParentTask : public Task {
protected:
    explicit ParentTask(Branches branches);

    void InterruptChildren() override;
    void Join(BehaviourTree& owner) override;

    std::vector<std::unique_ptr<Task>> children;
};

// The base of tasks that test something and answer Success or Failure at once.
class ConditionTask : public Task {
public:
    bool IsConditional() const final { return true; }
};

// The base of tasks that act, at once or over several ticks.
class ActionTask : public Task {};

// A task of the caller's own kind, with its fields set before it joins the tree.
template <class T, class Setup>
Branch With(Setup setup) {
    auto task = std::make_unique<T>();
    setup(*task);
    return task;
}

template <class T>
Branch With() {
    return std::make_unique<T>();
}

} // namespace Tolvan
