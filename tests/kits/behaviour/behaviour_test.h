// A tree on a live node, and a task whose answer the test sets and whose beginnings and ends go into the trace.
#pragma once

#include "kits/behaviour/behaviour_tree.h"
#include "kits/behaviour/composites.h"
#include "kits/behaviour/decorators.h"
#include "kits/behaviour/stock_tasks.h"
#include "support/engine_test.h"

namespace Tolvan {

using enum TaskStatus;

class Step final : public ActionTask {
public:
    Step(std::string stepName, const TaskStatus& stepAnswer) : name(std::move(stepName)), answer(stepAnswer) {}

private:
    void Start() override { SandboxTest::Note(name + " starts"); }
    TaskStatus Update() override { return answer; }
    void End() override { SandboxTest::Note(name + " ends"); }

    std::string name;
    const TaskStatus& answer;
};

inline Branch Act(std::string name, const TaskStatus& answer) {
    return std::make_unique<Step>(std::move(name), answer);
}

class BehaviourTest : public EngineTest {
protected:
    // Ticks the tree once, and gives its answer.
    TaskStatus Tick() {
        RunFrames();
        return tree.Status();
    }

    Node& wolf = root.AddChild("Wolf");
    BehaviourTree& tree = wolf.Add<BehaviourTree>();
};

} // namespace Tolvan
