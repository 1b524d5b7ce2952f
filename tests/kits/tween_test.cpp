/*
 * Checks tweens, which move a node's values over time in chained steps, by running the engine for
 * exact spans and comparing positions worked out by hand. StartTween names an owner, the chained
 * calls add steps, loops and timing, and a TweenHandle holds the result, ending its old tween when
 * given a new one.
 */
#include "kits/tween/tweens.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween& Slide(float toX, float seconds, Ease ease = Ease::Linear) {
        return StartTween(*this).To(node, localPosition, {toX, 0, 0}, seconds, ease);
    }

    // Spans add up from call to call. Rounding to a thousandth lets the tests compare with
    // EXPECT_EQ.
    float XAfter(double seconds) {
        RunSeconds(seconds);
        return std::round(node.LocalPosition().x * 1000) / 1000;
    }

    Tweens tweens;
    Node& node = root.AddChild("moved");
};

TEST_F(TweenTest, StepsFollowOneAnotherEachFromWhereTheLastEnded) {
    TweenHandle handle;
    // The delay comes first: the slide runs from 0.5 s to 1.5, the note falls at 1.5, and the way
    // back runs from 2 to 3. At 2.5 s it is three quarters from 10 to 2, so at 4.
    handle = Slide(10, 1).Delay(0.5f).Call(Noting("there")).Wait(0.5f).To(node, localPosition, {2, 0, 0}, 1);

    EXPECT_EQ(XAfter(0.4), 0);
    EXPECT_EQ(XAfter(0.6), 5);
    EXPECT_EQ(TakeTrace(), Lines{});
    EXPECT_EQ(XAfter(0.5), 10);
    EXPECT_EQ(TakeTrace(), Lines{"there"});
    EXPECT_EQ(XAfter(1), 4) << "the default curve is three quarters there at half time";
    EXPECT_EQ(XAfter(0.5), 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TweenTest, LoopsRestartOrTurnBackAndKeepTheirBeatOverALongGap) {
    TweenHandle handle;
    handle = Slide(10, 1).Loop(LoopType::Restart);
    EXPECT_EQ(XAfter(2.2), 2);

    handle = Slide(12, 1).Loop(LoopType::Yoyo).InRealTime();
    EXPECT_EQ(XAfter(1.2), 10);
    EXPECT_EQ(XAfter(1), 4);
    // The loop runs between 2 and 12, a second each way, and stood at 4 going out. An odd number
    // of seconds leaves it as far into the way back, 12 - 2 = 10; an even number would give 4
    // again.
    engine.RunFrame(86'401);
    EXPECT_EQ(XAfter(0), 10);

    handle = Slide(1, 0).Loop(LoopType::Yoyo);
    EXPECT_EQ(XAfter(0.1), 1) << "a loop that takes no time plays once";
}

TEST_F(TweenTest, OnlyRealTimeTweensRunInAPause) {
    Slide(10, 1);
    StartTween(*this).To(node, localRotation, FromEuler({0, 120, 0}), 1, Ease::Linear).InRealTime();
    Time::SetScale(0);
    EXPECT_EQ(XAfter(0.5), 0);
    EXPECT_THAT(ToEuler(node.Rotation()), IsNear(Vec3{0, 60, 0}));
}

TEST_F(TweenTest, ItMayBeEndedOrReplacedFromItsOwnStep) {
    TweenHandle handle;
    handle = Slide(1, 0.1f)
                 .Call([&] {
                     for (int i = 0; i < 50; ++i) handle = Slide(3, 0.1f);
                 })
                 .Call(Noting("replaced"));
    EXPECT_EQ(XAfter(1), 3);

    const Object& other = root.AddChild("owner");
    StartTween(other).Wait(0.5f).Call(Noting("ownerless"));
    handle = Slide(9, 1).Call(Noting("targetless"));
    // Destroying the root takes both the owner of the first tween and the target of the second,
    // before either reaches its note. XAfter would read the destroyed node from here on, hence
    // RunSeconds.
    StartTween(*this).Wait(0.1f).Call([&] { root.Destroy(); });
    RunSeconds(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TakeTrace(), Lines{});
}

} // namespace
} // namespace Tolvan
