/*
 * Covers the life of nodes and components: the order of hooks within a frame, activation,
 * destruction, references, cloning, searches and transforms. Probes write each hook to a trace and
 * can run an action inside one, which lets a test change the tree while the engine walks it.
 * Destroying disables at once and empties references, but the Destroyed hook and the release of
 * memory come at the end of the frame. Most expectations compare the whole trace, so order counts
 * as much as content.
 */
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace Tolvan {
namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, AFrameRunsItsPhasesInOrder) {
    engine.OnInput.Add(this, Noting("input"));
    engine.OnSimulate.Add(this, Noting("simulate"));
    engine.OnAnimate.Add(this, Noting("animate"));
    engine.OnLayout.Add(this, Noting("layout"));
    // The tree is active, so Created and Enabled run right here; Started waits for the frame and
    // comes after input.
    auto& probe = root.AddChild("a").Add<FrameProbe>();
    probe.StartRoutine(After(NextPhysicsStep(), Noting("routine after step")));
    probe.StartRoutine(After(NextFrame(), Noting("routine after frame")));
    probe.during["FrameEnd"] = [&] { probe.Destroy(); };

    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s over. The first routine resumes after the
    // first step, not after both.
    engine.RunFrame(0.05);

    EXPECT_EQ(TakeTrace(), (Lines{"a.Created", "a.Enabled", "input", "a.Started", "a.PhysicsStep", "simulate",
                                  "routine after step", "a.PhysicsStep", "simulate", "a.Frame", "routine after frame",
                                  "animate", "a.FrameEnd", "a.Disabled", "a.Destroyed", "layout"}));
}

TEST_F(NodeTest, PhysicsFollowsGameTimeAndAHitchIsCutShort) {
    int steps = 0;
    engine.OnSimulate.Add(this, [&] {
        ++steps;
        EXPECT_FLOAT_EQ(Time::Delta(), 0.02f);
    });
    for (int frame = 0; frame < 60; ++frame) engine.RunFrame(1.0 / 60);
    EXPECT_EQ(steps, 50);

    Time::SetScale(0);
    engine.RunFrame(1);
    EXPECT_EQ(steps, 50);

    Time::SetScale(1);
    // A frame counts for at most 0.25 s of game time: 12 more steps and 0.01 s over, so the game
    // clock shows 1 + 0.25. The real clock counts all of 1 + 1 + 100.
    engine.RunFrame(100);
    EXPECT_EQ(steps, 62);
    EXPECT_NEAR(Time::Now(), 1.25, 1e-9);
    EXPECT_NEAR(Time::RealNow(), 102, 1e-9);
}

TEST_F(NodeTest, ActivationCreatesAllThenEnablesAllAndStartsOnce) {
    // What Build returns is still switched off, so the components inside stay without hooks until
    // SetActive.
    Node& parent = root.Build(
        [](Node& node) {
            node.Add<Probe>();
            node.AddChild("child").Add<Probe>();
            node.AddChild("disabled").Add<Probe>().SetEnabled(false);
            node.AddInactiveChild("inactive").Add<Probe>();
        },
        "parent");
    RunFrames();
    EXPECT_EQ(TakeTrace(), Lines{});

    parent.SetActive(true);
    // A disabled component is created but not enabled, while one on an inactive node is not even
    // created. Every Created comes before the first Enabled, so an Enabled hook may rely on its
    // neighbours.
    EXPECT_EQ(TakeTrace(),
              (Lines{"parent.Created", "child.Created", "disabled.Created", "parent.Enabled", "child.Enabled"}));
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"parent.Started", "child.Started"}));

    parent.SetActive(false);
    parent.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"parent.Disabled", "child.Disabled", "parent.Enabled", "child.Enabled"}));

    parent.Destroy();
    EXPECT_EQ(TakeTrace(), (Lines{"parent.Disabled", "child.Disabled"}));
    RunFrames();
    // Only what was created gets Destroyed, so the inactive child is missing here.
    EXPECT_EQ(TakeTrace(), (Lines{"parent.Destroyed", "child.Destroyed", "disabled.Destroyed"}));
}

TEST_F(NodeTest, ANodeMayDestroyItselfInAnyHook) {
    for (const char* hook : {"Created", "Enabled", "Started", "PhysicsStep", "Frame", "FrameEnd", "Disabled"}) {
        SCOPED_TRACE(hook);
        // Starts inactive so that the action is in place before the first hook, Created, can run.
        Node& node = root.AddInactiveChild("self");
        const Ref<Probe> child = node.AddChild("child").Add<FrameProbe>();
        node.Add<FrameProbe>().during[hook] = [&] {
            node.Destroy();
            EXPECT_FALSE(child);
            EXPECT_EQ(node.name, "self") << "its memory lasts to the end of the frame";
            Note("destroyed");
        };
        const Ref<Node> ref = node;
        node.SetActive(true);
        RunFrames();
        // Only the round for "Disabled" still has its node here, and this triggers that hook.
        if (ref) ref->SetActive(false);
        RunFrames(2);

        const Lines trace = TakeTrace();
        // Destroyed in Created, the child is never enabled, which makes 0 and 0; later hooks give
        // 1 and 1.
        EXPECT_EQ(std::ranges::count(trace, "child.Enabled"), std::ranges::count(trace, "child.Disabled"));
        EXPECT_EQ(std::ranges::count(trace, "self.Destroyed"), 1);
        // After Destroy has returned, no hook but Destroyed may follow, neither on the node nor on
        // its child.
        EXPECT_THAT(Lines(std::ranges::find(trace, "destroyed") + 1, trace.end()),
                    testing::Each(testing::EndsWith(".Destroyed")));
        EXPECT_FALSE(ref);
    }
}

TEST_F(NodeTest, HooksMayRearrangeWhatIsBeingDestroyed) {
    Node& parent = root.AddChild("parent");
    Node& child = parent.AddChild("child");
    auto& probe = child.Add<Probe>();
    const Ref<Node> lent = child.AddChild("lent");
    const Ref<Node> bystander = root.AddChild("bystander");
    probe.during["Disabled"] = [&] {
        // Moving out from under the dying node saves "lent", although the destruction has already
        // begun.
        lent->SetParent(root, Keep::World);
        parent.Destroy();
        // A node added below a destroyed parent can still be called but does not count as
        // existing.
        EXPECT_FALSE(parent.AddChild("late").Exists());
    };
    // Runs while the engine is clearing away destroyed objects, so the list of them grows during
    // that work.
    probe.during["Destroyed"] = [&] { bystander->Destroy(); };

    child.Destroy();
    RunFrames();

    EXPECT_EQ(root.Children(), std::vector{lent.Get()});
    EXPECT_TRUE(lent->IsActiveInTree());
}

TEST_F(NodeTest, SwitchedBackOnFromAHookEveryComponentIsEnabledAnew) {
    Node& node = root.AddChild("first");
    node.Add<Probe>().during["Disabled"] = [&] { node.SetActive(true); };
    node.AddChild("second").Add<Probe>();
    TakeTrace();

    node.SetActive(false);

    // The second component is switched off and on as well, although its node is active again by
    // then; each Enabled stays paired with a Disabled.
    EXPECT_EQ(TakeTrace(), (Lines{"first.Disabled", "first.Enabled", "second.Disabled", "second.Enabled"}));
}

TEST_F(NodeTest, WhatAFrameHookSwitchesIsNeitherRunLateNorTwice) {
    auto& a = root.AddChild("a").Add<FrameProbe>();
    auto& b = root.AddChild("b").Add<FrameProbe>();
    auto& c = root.AddChild("c").Add<FrameProbe>();
    // When this runs, a has had its Frame, c has not, and d does not exist yet. So a must not run
    // again, c must be skipped and d has to wait for the next frame.
    b.during["Frame"] = [&] {
        a.SetEnabled(false);
        a.SetEnabled(true);
        c.SetEnabled(false);
        root.AddChild("d").Add<FrameProbe>();
    };
    const auto framesRun = [&] {
        RunFrames();
        Lines trace = TakeTrace();
        std::erase_if(trace, [](const std::string& line) { return !line.ends_with(".Frame"); });
        return trace;
    };
    EXPECT_EQ(framesRun(), (Lines{"a.Frame", "b.Frame"}));
    // Switching moved a behind b. The hook runs again in this frame and switches a before its
    // turn, which must not cost a its Frame.
    EXPECT_EQ(framesRun(), (Lines{"b.Frame", "a.Frame", "d.Frame"}));
}

TEST_F(NodeTest, ARefNeverFindsTheObjectThatCameAfterItsTarget) {
    const Ref<Node> old = root.AddChild("old");
    old->DestroyAfter(1);
    // 49 frames of 0.02 s; the single frame after them completes the second.
    RunSeconds(0.98);
    EXPECT_TRUE(old);
    RunFrames();
    // New nodes may land in the freed memory, where a plain pointer would take one of them for the
    // old node.
    for (int i = 0; i < 10; ++i) root.AddChild("new");
    EXPECT_EQ(old.Get(), nullptr);
}

struct ILabel {
    virtual std::string Label() const = 0;

protected:
    // Protected and not virtual: nobody can delete a component through this interface.
    ~ILabel() = default;
};

struct Row final : Component, Cloneable, ILabel {
    std::string Label() const override { return GetNode().name; }
    void Click(int times) const { SandboxTest::Note(fmt::format("{} clicked {}", Label(), times)); }
    // The clone copies the count of 1 and then gets its own Created, which makes 2.
    void Created() override { ++timesCreated; }

    std::vector<Ref<Node>> nodes;
    Ref<ILabel> label;
    Event<> OnClick;
    RoutineHandle blink;
    int timesCreated = 0;
};

TEST_F(NodeTest, ACloneRefersToItselfAndKeepsOnlyWhatWasWired) {
    Node& first = root.AddChild("first");
    auto& row = first.Add<Row>();
    auto& button = first.AddChild("button").Add<Row>();
    auto& list = root.AddChild("list").Add<Row>();
    first.AddChild("gone").Destroy();
    // One target lies inside the cloned tree and one outside: the first must turn into its copy,
    // the second stay as it is. The label and the wired clicks follow the same rule.
    row.nodes = {button.GetNode(), root};
    row.label = button;
    row.OnClick.Wire(button, &Row::Click, 1);
    row.OnClick.Wire(list, &Row::Click, 2);
    row.OnClick.Add(this, Noting("added later"));
    row.blink = row.StartRoutine(After(Seconds(1), [] {}));

    Row& clone = CloneOf(row);

    ASSERT_EQ(clone.GetNode().Children().size(), 1U);
    Node& clonedButton = *clone.GetNode().Children()[0];
    // A new name tells the copy from the original in the trace.
    clonedButton.name = "cloned button";
    EXPECT_EQ(clone.nodes, (std::vector<Ref<Node>>{clonedButton, root}));
    EXPECT_EQ(clone.label->Label(), "cloned button");
    EXPECT_EQ(clone.timesCreated, row.timesCreated + 1);
    EXPECT_FALSE(clone.blink.IsRunning());
    clone.OnClick.Raise();
    EXPECT_EQ(TakeTrace(), (Lines{"cloned button clicked 1", "list clicked 2"}));
    row.OnClick.Raise();
    EXPECT_EQ(TakeTrace(), (Lines{"button clicked 1", "list clicked 2", "added later"}));
}

TEST_F(NodeTest, SearchesGoInTreeOrderAndSkipWhatIsOffOrGone) {
    Node& hidden = root.AddInactiveChild("hidden");
    hidden.Add<Row>();
    // Destroys only the component; the node remains, with nothing on it to find.
    root.AddChild("gone").Add<Row>().Destroy();
    Node& leaf = root.AddChild("branch").Add<Row>().GetNode().AddChild("leaf");
    root.AddChild("last").Add<Row>();

    EXPECT_EQ(root.FindBelow<ILabel>()->Label(), "branch");
    EXPECT_EQ(root.FindAllBelow<ILabel>().size(), 2U);
    EXPECT_EQ(root.FindBelow<ILabel>(Search::All)->Label(), "hidden");
    EXPECT_EQ(leaf.FindAbove<ILabel>()->Label(), "branch");
    EXPECT_EQ(root.Get<ILabel>(), nullptr);
    // Moves "last" ahead of "hidden", so the search has to follow the order of siblings and not
    // that of creation.
    root.Children().back()->MakeFirstSibling();
    EXPECT_EQ(root.FindBelow<ILabel>(Search::All)->Label(), "last");
}

TEST_F(NodeTest, TransformsFollowTheirParents) {
    Node& arm = root.AddChild("arm");
    Node& hand = arm.AddChild("elbow").AddChild("hand");
    hand.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(hand.Position(), IsNear(Vec3{0, 0, 1}));

    arm.SetLocal({{10, 0, 0}, FromEuler({0, 90, 0}), Vec3{2}});
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by 10.
    EXPECT_THAT(hand.Position(), IsNear(Vec3{12, 0, 0}));
    EXPECT_THAT(hand.Forward(), IsNear(Axis::right));

    hand.SetPosition({10, 4, 2});
    hand.SetRotation(noRotation);
    // Seen from the arm the hand is at (0, 4, 2); turning back gives (-2, 4, 0), and halving (-1,
    // 2, 0).
    EXPECT_THAT(hand.LocalPosition(), IsNear(Vec3{-1, 2, 0}));
    hand.SetParent(root, Keep::World);
    EXPECT_THAT(hand.Position(), IsNear(Vec3{10, 4, 2}));
    EXPECT_THAT(hand.Forward(), IsNear(Axis::forward));
    EXPECT_THAT(hand.LocalScale(), IsNear(Vec3{2}));
    hand.SetParent(arm, Keep::Local);
    // The local (10, 4, 2) is kept: doubled (20, 8, 4), turned (4, 8, -20), then moved by 10.
    EXPECT_THAT(hand.Position(), IsNear(Vec3{14, 8, -20}));
}

struct Busy : Component {
    void Started() override { StartRoutine(Tick()); }
    void Frame() override {
        OnFrame.Raise(1);
        // The blinker has to be assigned before the first Frame, since it is used unchecked.
        blinker->SetActive(!blinker->IsActive());
    }

    // Goes round through waits for time, for a step and for a condition, so each kind is entered
    // again and again.
    Routine Tick() {
        while (true) {
            co_await Seconds(0.03);
            co_await NextPhysicsStep();
            co_await Until([] { return Time::FrameCount() % 2 == 0; });
        }
    }

    Ref<Node> blinker;
    Event<int> OnFrame;
};

TEST_F(NodeTest, ASettledFrameAllocatesNothing) {
    int heard = 0;
    for (int i = 0; i < 20; ++i) {
        auto& busy = root.AddChild("busy").Add<Busy>();
        busy.blinker = root.AddChild("blinker").Add<Component>().GetNode();
        busy.OnFrame.Add(this, [&](int amount) { heard += amount; });
    }
    // Lets containers grow to the size they need before allocations are counted.
    RunFrames(50);

    EXPECT_EQ(AllocationsDuring([] { RunFrames(50); }), 0);
    EXPECT_EQ(heard, 20 * 100);
    // Shows that the counter does notice allocations, without which the zero above would prove
    // little.
    EXPECT_GT(AllocationsDuring([&] { root.AddChild("new"); }), 0);
}

} // namespace
} // namespace Tolvan
