/*
 * Builds small trees whose tasks answer from local variables, ticks them frame by frame, and
 * compares both the tree's status and the trace of starts and ends. The trace tells what the
 * status cannot: which siblings were skipped, started again or cut short. Taking the trace empties
 * it, so each comparison covers just the frames since the one before.
 */
#include "behaviour_test.h"

namespace Tolvan {
namespace {

using CompositesTest = BehaviourTest;

TEST_F(CompositesTest, EachCompositeRunsItsChildrenAsFarAsTheirAnswersTakeIt) {
    using Make = Branch (*)(Branches);
    struct Case {
        const char* composite;
        Make make;
        std::array<TaskStatus, 3> answers;
        TaskStatus expected;
        Lines trace;
    };
    const std::vector<Case> cases = {
        {"sequence", Sequence, {Success, Failure, Success}, Failure, {"a starts", "a ends", "b starts", "b ends"}},
        {"sequence", Sequence, {Success, Running, Success}, Running, {"a starts", "a ends", "b starts"}},
        {"selector", Selector, {Failure, Success, Failure}, Success, {"a starts", "a ends", "b starts", "b ends"}},
        {"selector",
         Selector,
         {Failure, Failure, Failure},
         Failure,
         {"a starts", "a ends", "b starts", "b ends", "c starts", "c ends"}},
    };
    for (const auto& [composite, make, answers, expected, trace] : cases) {
        SCOPED_TRACE(composite);
        Node& node = root.AddChild("Node");
        auto& subject = node.Add<BehaviourTree>();
        // Each task keeps a reference to its answer, which therefore has to outlive the tree; here
        // it lives in the table of cases.
        subject.SetRoot(make({Act("a", answers[0]), Act("b", answers[1]), Act("c", answers[2])}));
        RunFrames();
        EXPECT_EQ(subject.Status(), expected);
        EXPECT_EQ(TakeTrace(), trace);
        node.Destroy();
        RunFrames();
        // The second case leaves b running, and whatever its destruction adds to the trace must
        // not reach the next case.
        TakeTrace();
    }
}

TEST_F(CompositesTest, ARunningChildGoesOnWithoutItsElderSiblingsAndAFinishedTreeStartsOver) {
    TaskStatus first = Success;
    TaskStatus second = Running;
    tree.SetRoot(Sequence({Act("a", first), Act("b", second)}));
    EXPECT_EQ(Tick(), Running);
    EXPECT_EQ(Tick(), Running);
    EXPECT_EQ(TakeTrace(), (Lines{"a starts", "a ends", "b starts"}));

    // The running task reads this variable on its next update, so b finishes without starting
    // again and a is left alone.
    second = Success;
    EXPECT_EQ(Tick(), Success);
    EXPECT_EQ(TakeTrace(), (Lines{"b ends"}));
    second = Running;
    // The Success above ended the run, so this tick begins at a again.
    EXPECT_EQ(Tick(), Running);
    EXPECT_EQ(TakeTrace(), (Lines{"a starts", "a ends", "b starts"}));
}

TEST_F(CompositesTest, ASelfAbortEndsTheRunningBranchWhenAConditionThatPassedFails) {
    for (const Abort abort : {Abort::None, Abort::Self, Abort::Both}) {
        SCOPED_TRACE(static_cast<int>(abort));
        bool awake = true;
        TaskStatus guard = Running;
        Node& node = root.AddChild("Node");
        auto& subject = node.Add<BehaviourTree>();
        subject.SetRoot(Sequence(abort, {Check([&] { return awake; }), Act("guard", guard)}));
        RunFrames(2);
        // Only the condition changes, while guard still answers Running, so a Failure can come
        // from nothing but the condition being asked again.
        awake = false;
        RunFrames();
        const bool aborts = abort != Abort::None;
        EXPECT_EQ(subject.Status(), aborts ? Failure : Running);
        EXPECT_EQ(TakeTrace(), (aborts ? Lines{"guard starts", "guard ends"} : Lines{"guard starts"}));
        node.Destroy();
        RunFrames();
        TakeTrace();
    }
}

TEST_F(CompositesTest, ALowerPriorityAbortSwitchesToTheBranchWhoseConditionNowPasses) {
    struct Case {
        Abort abort;
        bool switches;
    };
    const std::vector<Case> cases = {
        {Abort::None, false}, {Abort::Self, false}, {Abort::LowerPriority, true}, {Abort::Both, true}};
    for (const auto& [abort, switches] : cases) {
        SCOPED_TRACE(static_cast<int>(abort));
        bool seen = false;
        TaskStatus chase = Running;
        TaskStatus wander = Running;
        Node& node = root.AddChild("Node");
        auto& subject = node.Add<BehaviourTree>();
        subject.SetRoot(Selector({
            Sequence(abort, {Check([&] { return seen; }), Act("chase", chase)}),
            Act("wander", wander),
        }));
        RunFrames(2);
        EXPECT_EQ(TakeTrace(), (Lines{"wander starts"}));

        // wander runs outside the sequence, so only an abort that reaches beyond its own branch
        // lets the condition in. Self covers just the sequence's own children, and none of them is
        // running.
        seen = true;
        RunFrames();
        EXPECT_EQ(TakeTrace(), (switches ? Lines{"wander ends", "chase starts"} : Lines{}));
        if (abort == Abort::Both) {
            // Both works the other way too: the running chase is ended by its own condition, and
            // the selector moves on to wander in the same frame.
            seen = false;
            RunFrames();
            EXPECT_EQ(TakeTrace(), (Lines{"chase ends", "wander starts"}));
        }
        node.Destroy();
        RunFrames();
        TakeTrace();
    }
}

TEST_F(CompositesTest, OnlyTheConditionsThatTheLastRunReachedCanAbort) {
    bool near = true;
    bool hungry = true;
    TaskStatus chase = Success;
    TaskStatus wander = Running;
    tree.SetRoot(Selector({
        Sequence(Abort::LowerPriority,
                 {Check([&] { return near; }), Check([&] { return hungry; }), Act("chase", chase)}),
        Act("wander", wander),
    }));
    EXPECT_EQ(Tick(), Success);
    near = false;
    RunFrames();
    // hungry passed in the first run, but the second stopped at near and did not ask it. Its
    // change is therefore no reason to abort, and wander goes on without an end in the trace.
    hungry = false;
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), (Lines{"chase starts", "chase ends", "wander starts"}));
}

TEST_F(CompositesTest, ACooldownFailsWithoutRunningItsChildUntilItsTimeIsOver) {
    TaskStatus bite = Success;
    tree.SetRoot(Cooldown(1, Act("bite", bite)));
    EXPECT_EQ(Tick(), Success);
    RunSeconds(0.9);
    // The tree starts over after each answer, so the cooldown is asked again in these 0.9 s, and
    // the trace shows that bite was not started by it.
    EXPECT_EQ(tree.Status(), Failure);
    EXPECT_EQ(TakeTrace(), (Lines{"bite starts", "bite ends"}));
    RunSeconds(0.1);
    EXPECT_EQ(tree.Status(), Success);
    EXPECT_EQ(TakeTrace(), (Lines{"bite starts", "bite ends"}));
}

TEST_F(CompositesTest, AnInverterTurnsAnAnswerRoundAndLeavesARunningChildRunning) {
    TaskStatus answer = Success;
    tree.SetRoot(Inverter(Act("ask", answer)));
    EXPECT_EQ(Tick(), Failure);
    answer = Running;
    EXPECT_EQ(Tick(), Running);
    answer = Failure;
    EXPECT_EQ(Tick(), Success);
}

} // namespace
} // namespace Tolvan
