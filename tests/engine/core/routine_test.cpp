/*
 * Tests coroutines that a component runs: when each kind of wait ends, how one routine awaits
 * another, and what ends them early. After builds a routine that waits once and then acts; Act and
 * Around leave notes before and after their waits, so the trace shows how far each got. A frame
 * lasts 0.02 s, which turns seconds into the frame numbers expected below.
 */
#include "support/engine_test.h"

namespace Tolvan {
namespace {

class RoutineTest : public EngineTest {
protected:
    Node& node = root.AddChild("runner");
    Component& runner = node.Add<Component>();
};

auto NotingFrame(std::string what) {
    // The frame number is read when the note is made, not when the closure is built.
    return [what = std::move(what)] { SandboxTest::Note(fmt::format("{} in {}", what, Time::FrameCount())); };
}

Routine Act(std::function<void()> action) {
    co_await NextFrame();
    // Too long for the usual in-place buffer of a string. Reading its size after the action shows
    // that the routine's locals outlive the end of the routine from within.
    const std::string local(40, 'x');
    action();
    SandboxTest::Note(fmt::format("went on with {}", local.size()));
    // A condition already met does not hold up a living routine, but one that was ended must not
    // get past it.
    co_await Until([] { return true; });
    SandboxTest::Note("passed a wait");
}

Routine Around(Routine inner) {
    SandboxTest::Note("began");
    co_await inner;
    SandboxTest::Note("returned");
}

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame) {
    bool open = false;
    // As a float, 0.1f is slightly more than 0.1, and the wait must still end in frame 5 rather
    // than 6.
    const RoutineHandle slow = runner.StartRoutine(After(Seconds(0.1f), NotingFrame("0.1 s")));
    runner.StartRoutine(After(Seconds(0.06), NotingFrame("0.06 s")));
    runner.StartRoutine(After(Seconds(0.06), NotingFrame("0.06 s again")));
    runner.StartRoutine(After(Seconds(-5), NotingFrame("-5 s")));
    runner.StartRoutine(After(Until([&] { return open; }), NotingFrame("condition")));
    runner.StartRoutine(After(Until([] { return true; }), NotingFrame("met condition")));
    runner.StartRoutine(After(slow, NotingFrame("other routine")));
    engine.OnInput.Add(this, [&] {
        // Input comes early in frame 1, before waiting routines go on, yet both waits started here
        // must last until frame 2.
        if (Time::FrameCount() != 1) return;
        runner.StartRoutine(After(NextFrame(), NotingFrame("next frame")));
        runner.StartRoutine(After(Seconds(0), NotingFrame("0 s")));
    });

    RunFrames(3);
    open = true;
    RunFrames(10);

    // A met condition does not wait at all, and a negative time ends in the next frame. The
    // routine that awaits another goes on one frame after that one ended, in 6 rather than 5.
    EXPECT_EQ(TakeTrace(), (Lines{"met condition in 0", "-5 s in 1", "next frame in 2", "0 s in 2", "0.06 s in 3",
                                  "0.06 s again in 3", "condition in 4", "0.1 s in 5", "other routine in 6"}));
}

TEST_F(RoutineTest, APauseHoldsOnlyGameTimeAndPhysics) {
    Time::SetScale(0);
    runner.StartRoutine(After(Seconds(1), NotingFrame("game second")));
    runner.StartRoutine(After(NextPhysicsStep(), NotingFrame("step")));
    runner.StartRoutine(After(RealSeconds(1), NotingFrame("real second")));
    runner.StartRoutine(After(NextFrame(), NotingFrame("frame")));
    RunSeconds(2);
    Time::SetScale(1);
    RunSeconds(2);

    // 100 frames pass during the pause. The step then comes in the first frame after it, 101, and
    // the game second 50 frames after it, in 150.
    EXPECT_EQ(TakeTrace(), (Lines{"frame in 1", "real second in 50", "step in 101", "game second in 150"}));
}

TEST_F(RoutineTest, AnAwaitedRoutineReturnsToItsCallerWithoutLosingAFrame) {
    const RoutineHandle handle = runner.StartRoutine(Around(Act([] {})));
    EXPECT_EQ(TakeTrace(), Lines{"began"});
    RunFrames();
    // The inner routine's end and the caller's return fall into the same frame.
    EXPECT_EQ(TakeTrace(), (Lines{"went on with 40", "passed a wait", "returned"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndedFromInsideItGoesOnOnlyToItsNextWait) {
    using Ending = std::function<void(Component&, RoutineHandle)>;
    const std::map<std::string, Ending> endings{
        {"stop", [](Component&, RoutineHandle handle) { handle.Stop(); }},
        {"stop all", [](Component& owner, RoutineHandle) { owner.StopAllRoutines(); }},
        {"deactivate", [](Component& owner, RoutineHandle) { owner.GetNode().SetActive(false); }},
        {"destroy component", [](Component& owner, RoutineHandle) { owner.Destroy(); }},
        {"destroy parent", [](Component& owner, RoutineHandle) { owner.GetNode().Parent()->Destroy(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        auto& owner = root.AddChild("parent").AddChild("owner").Add<Component>();
        RoutineHandle handle;
        // The closure refers to the handle, which is assigned only when StartRoutine returns; that
        // suffices because Act waits a frame before calling it.
        handle = owner.StartRoutine(Around(Act([&] { end(owner, handle); })));
        RunFrames(3);
        EXPECT_EQ(TakeTrace(), (Lines{"began", "went on with 40"}));

        auto& other = root.AddChild("parent").AddChild("owner").Add<Component>();
        // Here the inner routine has no further wait and runs to its end after being stopped, so
        // only the return to the caller is left to prevent.
        handle = other.StartRoutine(Around(After(NextFrame(), [&] { end(other, handle); })));
        RunFrames(3);
        EXPECT_EQ(TakeTrace(), Lines{"began"}) << "a stopped routine must not return to its caller";
    }
}

TEST_F(RoutineTest, ItOutlivesDisablingButNotDeactivation) {
    runner.StartRoutine(After(Seconds(1), Noting("first")));
    runner.StartRoutine(After(Seconds(2), Noting("second")));
    runner.SetEnabled(false);
    RunSeconds(1.5);
    node.SetActive(false);
    // On an inactive node the routine does not even begin, or "began" would be in the trace.
    runner.StartRoutine(Around(Act([] {})));
    node.SetActive(true);
    // Brings the total to 3.5 s, well past the 2 s of the second routine, which reactivation does
    // not revive.
    RunSeconds(2);

    EXPECT_EQ(TakeTrace(), Lines{"first"});
}

TEST_F(RoutineTest, ARoutineRunForAClientEndsWithTheClient) {
    auto client = std::make_unique<Object>();
    runner.StartRoutineFor(*client, After(NextFrame(), Noting("in time")));
    runner.StartRoutineFor(*client, Around(After(NextFrame(), [&] { client.reset(); })));
    // Its condition becomes true through the very loss of the client that has to end it.
    runner.StartRoutineFor(*client, After(Until([&] { return !client; }), Noting("too late")));
    const RoutineHandle timed = runner.StartRoutineFor(*client, After(Seconds(1), Noting("too late")));
    RunSeconds(2);

    EXPECT_EQ(TakeTrace(), (Lines{"began", "in time"}));
    EXPECT_FALSE(timed.IsRunning());
}

TEST_F(RoutineTest, StoppedWaitsAreFreedAndDoNotDisturbTheRest) {
    const auto captured = std::make_shared<int>();
    // Started longest first, so they have to be sorted by due time to come out in order.
    for (int second = 3; second > 0; --second) runner.StartRoutine(After(Seconds(second), NotingFrame("due")));
    for (int i = 0; i < 200; ++i) {
        // The waits range from 0.5 s to 6.5 s and fall before, between and after those that stay.
        runner.StartRoutine(After(Seconds(i % 7 + 0.5), [captured] { Note("stopped"); })).Stop();
        RunFrames();
    }
    // Only the test's own reference is left. The 200 frames last 4 s, so waits of up to 6.5 s were
    // freed without having come due.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(TakeTrace(), (Lines{"due in 50", "due in 100", "due in 150"}));
}

} // namespace
} // namespace Tolvan
