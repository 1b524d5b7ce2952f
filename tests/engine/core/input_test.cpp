/*
 * Feeds raw touches, keys and mouse motion between frames and checks what the game can read after
 * each frame. Changes that arrive together are spread over several frames where one frame would
 * hide them. The last test turns to the device and the addresses it passes on.
 */
#include "engine/core/enum_names.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InputTest : public EngineTest {
protected:
    Lines TouchesOfNextFrame() const {
        RunFrames();
        Lines lines;
        for (const Touch& touch : input.Touches())
            lines.push_back(fmt::format("{} {}", touch.finger, EnumName(touch.phase)));
        return lines;
    }

    Input& input = Input::Instance();
};

TEST_F(InputTest, ADoubleTapWithinOneFrameIsSeenChangeByChange) {
    // Finger 7 stays down but does not change again, so it is listed in the first frame only.
    input.Feed({7, TouchPhase::Began, Vec2{0}});
    for (int tap = 0; tap < 2; ++tap)
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended})
            input.Feed({1, phase, Vec2{0}});

    // Each end waits for a frame of its own, and the second tap waits behind it; six changes of
    // finger 1 thus take four frames.
    EXPECT_THAT(TouchesOfNextFrame(), ElementsAre("7 Began", "1 Began", "1 Moved"));
    EXPECT_THAT(TouchesOfNextFrame(), ElementsAre("1 Ended"));
    EXPECT_THAT(TouchesOfNextFrame(), ElementsAre("1 Began", "1 Moved"));
    EXPECT_THAT(TouchesOfNextFrame(), ElementsAre("1 Ended"));
    EXPECT_THAT(TouchesOfNextFrame(), IsEmpty());
}

TEST_F(InputTest, AKeystrokeWithinOneFrameIsNotLostAndARepeatIsNoNewPress) {
    input.Feed(Key::W, true);
    input.Feed(Key::Space, true);
    input.Feed(Key::Space, false);
    input.Feed(Key::W, true);

    RunFrames();
    EXPECT_TRUE(input.WentDown(Key::Space));
    RunFrames();
    // The release was fed before the first frame but is held back, or the press could not be seen.
    EXPECT_TRUE(input.WentUp(Key::Space));
    EXPECT_FALSE(input.WentDown(Key::W));
    EXPECT_EQ(input.Axis("Vertical"), 1);
}

TEST_F(InputTest, MouseMotionAddsUpUntilAPhysicsStepButNotThroughAPause) {
    for (int frame = 0; frame < 2; ++frame) {
        input.FeedMouseMotion({3, 0});
        // Two frames make 0.016 s, short of the 0.02 s step, so 3 and 3 add up; the third reaches
        // 0.024 s, and its step uses up the sum.
        engine.RunFrame(0.008);
    }
    EXPECT_EQ(input.Axis("Mouse X"), 6);
    engine.RunFrame(0.008);
    EXPECT_EQ(input.Axis("Mouse X"), 0);

    // No step runs at scale 0, so motion kept now would pile up and jump on resuming.
    Time::SetScale(0);
    input.FeedMouseMotion({3, 0});
    RunFrames();
    EXPECT_EQ(input.Axis("Mouse X"), 0);
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyAWebAddressReachesTheBrowser) {
    Device::Instance().OnOpenUrl.Add(this, [](std::string_view address) { Note(std::string(address)); });
    for (const char* refused :
         {"file:///etc/passwd", "--help", "", "https://example.org/a b", "https://example.org/\n"}) {
        Device::Instance().OpenUrl(refused);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a web address")));
    }
    Device::Instance().OpenUrl("https://example.org/?a=1&b=2");
    // The trace was not taken in the loop, so a refused address that got through would appear here
    // as well.
    EXPECT_THAT(TakeTrace(), ElementsAre("https://example.org/?a=1&b=2"));
}

} // namespace
} // namespace Tolvan
