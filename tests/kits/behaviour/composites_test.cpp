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
        {"parallel", Parallel, {Running, Success, Running}, Running, {"a starts", "b starts", "b ends", "c starts"}},
        {"parallel", Parallel, {Running, Failure, Running}, Failure, {"a starts", "b starts", "b ends", "a ends"}},
    };
    for (const auto& [composite, make, answers, expected, trace] : cases) {
        SCOPED_TRACE(composite);
        Node& node = root.AddChild("Node");
        auto& subject = node.Add<BehaviourTree>();
        subject.SetRoot(make({Act("a", answers[0]), Act("b", answers[1]), Act("c", answers[2])}));
        RunFrames();
        EXPECT_EQ(subject.Status(), expected);
        EXPECT_EQ(TakeTrace(), trace);
        node.Destroy();
        RunFrames();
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

    second = Success;
    EXPECT_EQ(Tick(), Success);
    EXPECT_EQ(TakeTrace(), (Lines{"b ends"}));
    second = Running;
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

        seen = true;
        RunFrames();
        EXPECT_EQ(TakeTrace(), (switches ? Lines{"wander ends", "chase starts"} : Lines{}));
        if (abort == Abort::Both) {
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
    hungry = false;
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), (Lines{"chase starts", "chase ends", "wander starts"}));
}

TEST_F(CompositesTest, AnInvertedConditionCanAbortAndAParallelFailsWhenItsConditionDoes) {
    bool safe = true;
    bool rested = true;
    TaskStatus flee = Running;
    TaskStatus graze = Running;
    tree.SetRoot(Selector({
        Sequence(Abort::LowerPriority, {Inverter(Check([&] { return safe; })), Act("flee", flee)}),
        Parallel(Abort::Self, {Check([&] { return rested; }), Act("graze", graze)}),
    }));
    RunFrames(2);
    rested = false;
    EXPECT_EQ(Tick(), Failure);
    EXPECT_EQ(TakeTrace(), (Lines{"graze starts", "graze ends"}));

    rested = true;
    EXPECT_EQ(Tick(), Running);
    safe = false;
    EXPECT_EQ(Tick(), Running);
    EXPECT_EQ(TakeTrace(), (Lines{"graze starts", "graze ends", "flee starts"}));
}

TEST_F(CompositesTest, RepeatersRunTheirChildOncePerTickUntilTheirEnd) {
    using Make = Branch (*)(Branch);
    struct Case {
        const char* decorator;
        Make make;
        std::vector<TaskStatus> childAnswers;
        std::vector<TaskStatus> expected;
    };
    const std::vector<Case> cases = {
        {"three times",
         [](Branch child) { return Repeat(3, std::move(child)); },
         {Success, Failure, Success},
         {Running, Running, Success}},
        {"until failed",
         [](Branch child) { return RepeatUntilFailed(5, std::move(child)); },
         {Success, Failure},
         {Running, Failure}},
        {"forever", RepeatForever, {Success, Failure, Success, Failure}, {Running, Running, Running, Running}},
        {"until failure", UntilFailure, {Success, Running, Success, Failure}, {Running, Running, Running, Success}},
        {"until success", UntilSuccess, {Failure, Failure, Success}, {Running, Running, Success}},
        {"inverter", Inverter, {Success, Running, Failure}, {Failure, Running, Success}},
    };
    for (const auto& [decorator, make, childAnswers, expected] : cases) {
        SCOPED_TRACE(decorator);
        TaskStatus answer = Running;
        Node& node = root.AddChild("Node");
        auto& subject = node.Add<BehaviourTree>();
        subject.SetRoot(make(Act("hop", answer)));
        std::vector<TaskStatus> answers;
        for (const TaskStatus childAnswer : childAnswers) {
            answer = childAnswer;
            RunFrames();
            answers.push_back(subject.Status());
        }
        EXPECT_EQ(answers, expected);
        node.Destroy();
        RunFrames();
        TakeTrace();
    }
}

TEST_F(CompositesTest, ACooldownFailsWithoutRunningItsChildUntilItsTimeIsOver) {
    TaskStatus bite = Success;
    tree.SetRoot(Cooldown(1, Act("bite", bite)));
    EXPECT_EQ(Tick(), Success);
    RunSeconds(0.9);
    EXPECT_EQ(tree.Status(), Failure);
    EXPECT_EQ(TakeTrace(), (Lines{"bite starts", "bite ends"}));
    RunSeconds(0.1);
    EXPECT_EQ(tree.Status(), Success);
    EXPECT_EQ(TakeTrace(), (Lines{"bite starts", "bite ends"}));
}

TEST_F(CompositesTest, AConditionalWaitHoldsItsChildBackUntilItsConditionPasses) {
    bool open = false;
    TaskStatus enter = Running;
    tree.SetRoot(Sequence({ConditionalWait(Check([&] { return open; }), Act("enter", enter)), Wait(0.5f)}));
    RunFrames(3);
    EXPECT_EQ(tree.Status(), Running);
    EXPECT_EQ(TakeTrace(), Lines{});

    open = true;
    RunFrames();
    open = false;
    enter = Success;
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"enter starts", "enter ends"}));
    RunSeconds(0.46);
    EXPECT_EQ(tree.Status(), Running);
    RunFrames(2);
    EXPECT_EQ(tree.Status(), Success);
}

} // namespace
} // namespace Tolvan
