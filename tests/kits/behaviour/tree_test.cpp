/*
 * Runs whole trees on a node and checks what surrounds the composites: shared variables, events
 * sent in and raised, switching off and on, the tick rate, and movement through an agent on the
 * node. Tests change a variable or send an event between frames and the tree takes notice at its
 * next tick, whereas switching it off ends the running task at once.
 */
#include "behaviour_test.h"
#include "kits/behaviour/movement_task.h"
#include "support/allocations.h"

#include <utility>

namespace Tolvan {
namespace {

constexpr EventName<Ref<Node>> hurt{"Hurt"};
constexpr EventName<Ref<Node>> gone{"Gone"};
constexpr EventName<> slept{"Slept"};

// Writes the nearest node called "Prey" into its field.
class Spot final : public ActionTask {
public:
    Shared<Ref<Node>> found;

private:
    // Searches the children of the owner's parent and answers Success even when none matches,
    // leaving the field as it was; the condition after it in the sequence has to catch an empty
    // one.
    TaskStatus Update() override {
        for (Node* child : Owner().Parent()->Children())
            if (child->name == "Prey") found.SetValue(child);
        return Success;
    }
};

class TreeTest : public BehaviourTest {};

TEST_F(TreeTest, TasksShareVariablesByNameAndTypeAndAnObjectGoneReadsAsEmpty) {
    auto& target = tree.variables.Add<Ref<Node>>("TargetObject");
    auto& range = tree.variables.Add<float>("AttackRange", 2.5f);
    EXPECT_EQ(tree.variables.Find<float>("AttackRange"), &range);
    // A variable asked for under its name but with another type counts as missing.
    EXPECT_EQ(tree.variables.Find<bool>("AttackRange"), nullptr);
    EXPECT_EQ(tree.variables.Find<float>("RunSpeed"), nullptr);

    Node& prey = root.AddChild("Prey");
    TaskStatus bite = Running;
    tree.SetRoot(Sequence({
        With<Spot>([&](Spot& spot) { spot.found.Bind(target); }),
        Check([&] { return target.Value() && range.Value() > 2; }),
        Act("bite", bite),
    }));
    EXPECT_EQ(Tick(), Running);
    EXPECT_EQ(target.Value().Get(), &prey);

    prey.Destroy();
    EXPECT_FALSE(target.Value());
    Shared<float> own = 1.0f;
    own.SetValue(3);
    // Made from a plain value, a Shared keeps its own; made from a variable, it is bound to it, so
    // the 4 written here lands in range.
    Shared<float> bound = range;
    bound.SetValue(4);
    EXPECT_EQ(own.Value(), 3);
    EXPECT_FALSE(own.IsBound());
    EXPECT_EQ(range.Value(), 4);
}

TEST_F(TreeTest, AnEventSentToTheTreeInterruptsTheRunningBranchOnceAndTheTreeRaisesItsOwn) {
    auto& attacker = tree.variables.Add<Ref<Node>>("TargetObject");
    TaskStatus graze = Running;
    Lines heard;
    tree.TreeEvent(gone).Add(this, [&](Ref<Node> node) { heard.push_back(node->name); });
    tree.SetRoot(Selector({
        Sequence(Abort::LowerPriority, {Received(hurt, &attacker), Action([&] { tree.Send(gone, wolf); })}),
        Sequence(Abort::LowerPriority, {Received(slept), Wait(1)}),
        Act("graze", graze),
    }));
    RunFrames(3);
    Node& bear = root.AddChild("Bear");
    tree.Send(hurt, bear);
    RunFrames();
    EXPECT_EQ(attacker.Value().Get(), &bear);
    // The listener gets the node that the tree sent, wolf, while the one that came with hurt,
    // bear, went into attacker.
    EXPECT_EQ(heard, Lines{"Wolf"});
    // The event was used up when its branch ran. If it still counted, these frames would interrupt
    // graze again and raise gone once more.
    RunFrames(3);
    EXPECT_EQ(heard, Lines{"Wolf"});
    EXPECT_EQ(TakeTrace(), (Lines{"graze starts", "graze ends", "graze starts"}));

    tree.Send(slept);
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"graze ends"}));
}

TEST_F(TreeTest, EnablingTheTreeAgainStartsItFromTheRootAndForgetsWhatCameWhileItWasOff) {
    TaskStatus first = Success;
    TaskStatus second = Running;
    TaskStatus fight = Running;
    int treeStarts = 0;
    tree.SetRoot(Selector({
        Sequence(Abort::LowerPriority, {Received(slept), Act("fight", fight)}),
        Sequence({Action([&] { ++treeStarts; }), Act("a", first), Act("b", second)}),
    }));
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), (Lines{"a starts", "a ends", "b starts"}));

    tree.Send(slept);
    tree.SetEnabled(false);
    // One slept comes just before the switch and one just after. Neither may survive, or fight
    // would start in the frame below instead of a.
    tree.Send(slept);
    EXPECT_EQ(TakeTrace(), (Lines{"b ends"}));
    wolf.SetActive(false);
    tree.SetEnabled(true);
    wolf.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"a starts", "a ends", "b starts"}));
    EXPECT_EQ(treeStarts, 2);
}

TEST_F(TreeTest, ATreeThatSwitchesItselfOffInATickStopsThereAndStartsAfreshWhenSwitchedOn) {
    TaskStatus walk = Success;
    TaskStatus later = Running;
    bool switchOff = true;
    tree.SetRoot(Sequence({
        Act("walk", walk),
        Action([&] {
            // exchange returns true on the first run only, so the second run gets past this step
            // to later.
            if (std::exchange(switchOff, false)) wolf.SetActive(false);
        }),
        Act("later", later),
    }));
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"walk starts", "walk ends"}));
    EXPECT_EQ(tree.Status(), Inactive);

    wolf.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"walk starts", "walk ends", "later starts"}));
}

TEST_F(TreeTest, ATreeTicksAtItsSetRateAndASettledTreeAllocatesNothing) {
    int ticks = 0;
    tree.tickSeconds = 0.1f;
    auto& stunned = tree.variables.Add<bool>("Stunned");
    // The first condition is asked on every tick, either afresh or for the abort of what runs below it.
    tree.SetRoot(Selector({
        Sequence(Abort::LowerPriority, {Check([&] { return ++ticks < 0; }), Idle()}),
        Sequence(Abort::LowerPriority, {Check([&] { return stunned.Value(); }), Idle()}),
        Sequence({Cooldown(0.05f, Wait(0.2f)), Received(hurt), Wait(0.1f)}),
    }));
    // A second at 0.1 s a tick gives the 10 counted, and lets the tree settle before allocations
    // are measured.
    RunSeconds(1);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(AllocationsDuring([&] {
                  // The measured stretch takes in an abort to the second branch and an event sent
                  // to the tree, so neither may allocate.
                  stunned.SetValue(true);
                  tree.Send(hurt, wolf);
                  RunSeconds(1);
                  stunned.SetValue(false);
                  RunSeconds(1);
              }),
              0);
}

// Walks at once to wherever it is sent, or nowhere when told that there is no way.
class Walker final : public Component, public MovementAgent {
public:
    void SetSpeed(float metresPerSecond) override { speed = metresPerSecond; }
    bool SetDestination(Vec3 point) override {
        destination = point;
        return reachable;
    }
    bool IsPathPending() const override { return pending; }
    float RemainingDistance() const override { return glm::distance(GetNode().Position(), destination); }

    float speed = 0;
    Vec3 destination{0};
    bool reachable = true;
    bool pending = false;
};

class GoTo final : public NavigationMovementTask {
public:
    Vec3 point{0};

private:
    void Start() override {
        NavigationMovementTask::Start();
        // Start has no answer to give, so a refusal is kept until Update can turn it into Failure.
        reachable = SetDestination(point);
    }

    TaskStatus Update() override {
        if (!reachable) return Failure;
        return HasArrived() ? Success : Running;
    }

    bool reachable = false;
};

TEST_F(TreeTest, AMovementTaskWalksItsAgentAtTheSharedSpeedUntilItArrives) {
    auto& walker = wolf.Add<Walker>();
    auto& runSpeed = tree.variables.Add<float>("RunSpeed", 6);
    tree.SetRoot(With<GoTo>([&](GoTo& task) {
        task.speed.Bind(runSpeed);
        task.point = {10, 0, 0};
    }));
    walker.pending = true;
    EXPECT_EQ(Tick(), Running);
    EXPECT_EQ(walker.speed, 6);
    EXPECT_THAT(walker.destination, IsNear(Vec3{10, 0, 0}));

    walker.pending = false;
    // Stopping 0.15 m short of the goal already counts as arrived, once the path is no longer
    // pending.
    wolf.SetPosition({9.85f, 0, 0});
    EXPECT_EQ(Tick(), Success);
    // The task has finished, so the next tick starts it anew, asks for the destination again and
    // this time is refused.
    walker.reachable = false;
    EXPECT_EQ(Tick(), Failure);

    Node& lost = root.AddChild("Lost");
    // This node has no Walker, and a movement task without an agent fails instead of running on.
    lost.Add<BehaviourTree>().SetRoot(With<GoTo>());
    RunFrames();
    EXPECT_EQ(lost.Get<BehaviourTree>()->Status(), Failure);
}

} // namespace
} // namespace Tolvan
