/*
 * Feeds drags, mouse motion, taps and keys to a character and checks that each acts once, whatever
 * the frame rate. Frames and physics steps do not line up, so input can arrive between steps or
 * several steps can fall in one frame.
 */
#include "character_test.h"

namespace Tolvan {
namespace {

// Sums a drag until the next physics step or until the finger lifts.
class FakePad : public VirtualControl {
public:
    Vec2 sum{0};

    float GetAxis(std::string_view name) const override { return 100 * (name == InputName::LookX ? sum.x : sum.y); }

private:
    // Between two steps the sum keeps growing, so the axis gives a running total and not the
    // motion of one frame. Whoever turns the view by it must count only what is new.
    void PhysicsStep() override { sum = Vec2{0}; }
};

class LateTapper : public Component {
public:
    Ref<FakeButton> button;

private:
    void Frame() override {
        // The reference is emptied before the tap, so it taps in a single frame. The tap comes in
        // the middle of that frame, perhaps after the input has been read.
        if (button) std::exchange(button, {})->Tap(0);
    }
};

using InputTest = CharacterTest;

TEST_F(InputTest, ADragTurnsTheViewAtOnceAndExactlyOnceAtAnyFrameRate) {
    auto& pad = node.Add<FakePad>();
    for (const auto name : {InputName::LookX, InputName::LookY}) controls.Register(std::string(name), pad);
    for (const double framesPerSecond : {20, 50, 60, 144}) {
        PutAt(Vec3{0});
        for (int frame = 1; frame <= 40; ++frame) {
            pad.sum += Vec2{10, 4};
            engine.RunFrame(1 / framesPerSecond);
            // Ten units of drag turn the view by 1.5 degrees, so 40 frames make 60 at every rate.
            ASSERT_NEAR(character.Heading(), 1.5 * frame, 0.01);
            ASSERT_NEAR(view.Pitch(), -0.6 * frame, 0.01);
            ASSERT_GT(input.GetAxis(InputName::LookX), 0);
        }
        // The finger lifts and the sum drops to zero. That drop must not turn the view back.
        pad.sum = Vec2{0};
        RunFrames(2);
        EXPECT_NEAR(character.Heading(), 60, 0.01);
    }
}

TEST_F(InputTest, TheMouseIsCapturedAndTurnsTheViewExceptInAPause) {
    Input& device = Input::Instance();
    input.SetKeyboardAndMouse(true);
    for (const float motion : {1000.0f, -1000.0f, 2000.0f}) {
        device.FeedMouseMotion({motion, 0});
        engine.RunFrame(0.004);
    }
    // The motions add up to 2000, which makes 3 degrees.
    EXPECT_NEAR(character.Heading(), 3, 0.01);
    EXPECT_TRUE(device.IsCursorCaptured());

    Time::SetScale(0);
    device.FeedMouseMotion({5000, 0});
    jumpButton.Tap();
    RunFrames(2);
    EXPECT_FALSE(device.IsCursorCaptured());
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_NEAR(character.Heading(), 3, 0.01);
    EXPECT_TRUE(device.IsCursorCaptured());
    EXPECT_TRUE(character.IsGrounded());
}

TEST_F(InputTest, APressShowsInExactlyOneFrameWheneverItComes) {
    const auto framesDown = [this] {
        int count = 0;
        for (int i = 0; i < 4; ++i) {
            RunFrames();
            count += input.WentDown(InputName::Jump);
        }
        return count;
    };
    jumpButton.Tap();
    EXPECT_EQ(framesDown(), 1);
    node.Add<LateTapper>().button = jumpButton;
    EXPECT_EQ(framesDown(), 1);
    jumpButton.SetEnabled(false);
    jumpButton.Tap();
    EXPECT_EQ(framesDown(), 0);
}

TEST_F(InputTest, WithoutAStickTheKeysWalkAndTheViewMovesEvenlyBetweenSteps) {
    stick.Destroy();
    // Without the bob, the view moves by the walk alone. Each frame must then advance by 4.2 / 120
    // = 0.035 m, though not every frame has a physics step.
    view.bobDepth = 0;
    Input::Instance().Feed(Key::W, true);
    RunSeconds(0.5);
    for (int i = 0; i < 30; ++i) {
        const float before = view.GetNode().Position().z;
        engine.RunFrame(1.0 / 120);
        ASSERT_NEAR(view.GetNode().Position().z - before, 4.2f / 120, 1e-3);
    }
}

} // namespace
} // namespace Tolvan
