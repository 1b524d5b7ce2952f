// The hint bubble: one at a time, shown a frame after its background begins to fade in, with what it points at lifted
// above the dimmed screen and the hand above that, and everything put back when it goes.
#include "game/tutorial/hints/tutorial_messages_model.h"
#include "support/screen_test.h"
#include "tutorial_fixture.h"

namespace Tolvan {
namespace {

// Gives each test a shown screen with one element to point at. The tests ask for hints through the
// model and then look at the view on screen, so the request, the wait before showing and the view
// are checked together.
class HintsTest : public ScreenTest {
protected:
    HintsTest() {
        Show();
        target.Pin(Spot::center, {200, 100}, {300, 200});
        target.takesTouches = true;
        // One frame passes before a test reads the target's rectangle or its point in the canvas.
        RunFrames();
    }

    static TutorialMessagesModel& Hub() { return *Models().tutorialMessagesModel; }
    static std::span<const Ref<IView>> Bubbles() { return Views().ActiveViews(ViewConfigID::TutorialMessages); }
    static TutorialMessagesView& Bubble() { return ShownView<TutorialMessagesView>(ViewConfigID::TutorialMessages); }
    template <class T>
    static bool IsOn(const Ref<T>& part) {
        return part->GetNode().IsActiveInTree();
    }
    // Null when the element has no canvas of its own. The tests take null to mean that the element
    // has not been lifted out of its window's order.
    static const Canvas* CanvasOf(const Element& element) { return element.GetNode().Get<Canvas>(); }
    static int WindowOrder() { return Views().layers.at(LayerID::Window)->Get<Canvas>()->sortingOrder; }

    // Worked out anew at each call, so a test that resizes the target has to call it again after a
    // frame.
    Vec2 TargetPoint() const { return TutorialMessagesModel::GetPositionInCanvas(target, LayerID::Window); }

    // A member initialiser runs before the constructor's body, so the target already exists when
    // the body pins it.
    Element& target = screen.AddChild("Target");
};

TEST_F(HintsTest, APointerLiftsWhatItPointsAtAndItsHandAboveTheDimmedScreenAFrameAfterTheFadeBegins) {
    Hub().ShowMessageWithPointer("Tap it", TargetPoint(), LayerID::Window, true, &target);
    // No frame has run since the request, so the checks up to the next RunFrames see what the call
    // does by itself.
    TutorialMessagesView& bubble = Bubble();
    EXPECT_TRUE(IsOn(bubble.background)) << "the fade begins at once";
    EXPECT_EQ(bubble.background->Alpha(), 0);
    EXPECT_FALSE(IsOn(bubble.pointer));
    EXPECT_FALSE(IsOn(bubble.bubble));
    EXPECT_EQ(CanvasOf(target), nullptr);

    RunFrames();
    EXPECT_TRUE(IsOn(bubble.pointer));
    EXPECT_EQ(bubble.textMessage->Text(), "Tap it");
    ASSERT_NE(CanvasOf(target), nullptr);
    // Both orders are counted from the window layer's own. If that layer stood at 10, the target
    // would be at 11 and the hand at 12.
    EXPECT_EQ(CanvasOf(target)->sortingOrder, WindowOrder() + 1);
    ASSERT_NE(CanvasOf(*bubble.pointer), nullptr);
    EXPECT_EQ(CanvasOf(*bubble.pointer)->sortingOrder, WindowOrder() + 2);
    // The hand stands at the target and keeps off it, and so does the text.
    EXPECT_TRUE(target.ScreenRect().Contains(bubble.pointer->ScreenPosition()));
    // The pointer's position and the drawn hand are separate things: the position lies inside the
    // target, while the hand's rectangle stays clear of it.
    EXPECT_FALSE(target.ScreenRect().Overlaps(bubble.pointerHand->ScreenRect()));
    EXPECT_FALSE(target.ScreenRect().Overlaps(bubble.bubble->ScreenRect()));
    // The dimming background is up by now, and a touch on the target must still reach it.
    EXPECT_TRUE(TouchGoesTo(target.ScreenRect().Center(), target.GetNode()));

    RunSeconds(0.6);
    EXPECT_NEAR(bubble.background->Alpha(), TutorialMessagesViewController::backgroundAlpha, 1e-4);

    Hub().HideMessage();
    RunFrames();
    EXPECT_TRUE(Bubbles().empty());
    // The canvas is gone altogether, not just set back to a lower order.
    EXPECT_EQ(CanvasOf(target), nullptr) << "the target is back in its window's order";
}

TEST_F(HintsTest, TwoRequestsInAFrameLeaveOneBubbleTheSecond) {
    // The two requests differ in words, kind of pointer and background, so anything left over from
    // the first would show in the checks below.
    Hub().ShowMessage("First", Vec2{0}, LayerID::Window, true, nullptr);
    Hub().ShowDragMessage("Second", TargetPoint(), Vec2{-300, -200}, LayerID::Window, false, &target);
    RunFrames(2);
    ASSERT_EQ(Bubbles().size(), 1u);
    TutorialMessagesView& bubble = Bubble();
    EXPECT_EQ(bubble.textMessage->Text(), "Second");
    EXPECT_TRUE(IsOn(bubble.dragPointer));
    EXPECT_FALSE(IsOn(bubble.pointer));
    EXPECT_FALSE(IsOn(bubble.background)) << "asked without a background";
}

// The words stand next to what they are about: above a button, whose subject lies above it, and beside a slot, among
// more slots; the panel is as wide as short words and wraps long ones at its largest width.
TEST_F(HintsTest, TheWordsFitTheirPanelAndStandAboveAButtonOrBesideASlot) {
    // Two runs of 40 letters with one space between them, 81 characters in all, so there is a
    // single place to break the line.
    const std::string longWords = fmt::format("{0} {0}", std::string(40, 'w'));
    // When above is false, the panel is expected to the right of the target, level with its top.
    struct Case {
        Vec2 size;
        std::string words;
        bool above;
    };
    for (const auto& [size, words, above] : {Case{{200, 80}, "Craft", true}, Case{{100, 100}, "Tap the berries", false},
                                             Case{{200, 80}, longWords, true}}) {
        SCOPED_TRACE(words);
        target.sizeOffset = size;
        RunFrames();
        // From the second case on, this request comes while the previous bubble is still shown and
        // has to replace its size as well as its words.
        Hub().ShowMessageWithPointer(words, TargetPoint(), LayerID::Window, true, &target);
        RunFrames(2);
        const TutorialMessagesView& bubble = Bubble();
        const Rect panel = bubble.bubble->ScreenRect();
        const Rect aim = target.ScreenRect();
        EXPECT_FALSE(aim.Overlaps(panel));
        EXPECT_FALSE(bubble.pointerHand->ScreenRect().Overlaps(panel));
        const Vec2 fitted = bubble.bubble->sizeOffset;
        // Of the three texts, only the one of 81 characters passes this limit. The others have 5
        // and 15.
        if (words.size() > 40) {
            EXPECT_EQ(fitted.x, bubble.largestBubble.x);
            EXPECT_GT(fitted.y, bubble.largestBubble.y * 0.5f) << "two lines";
        } else {
            EXPECT_LT(fitted.x, bubble.largestBubble.x * 0.5f);
        }
        if (above) {
            EXPECT_GT(panel.min.y, aim.max.y);
        } else {
            EXPECT_GT(panel.min.x, aim.max.x);
            EXPECT_NEAR(panel.max.y, aim.max.y, 1) << "along its top";
        }
    }
}

// The placement hint leaves the placement view wholly usable.
TEST_F(HintsTest, APointerWithoutATargetLiftsNothing) {
    Hub().ShowMessageWithPointer("", TargetPoint(), LayerID::Base, false, nullptr);
    RunFrames(2);
    TutorialMessagesView& bubble = Bubble();
    EXPECT_TRUE(IsOn(bubble.pointer));
    EXPECT_FALSE(IsOn(bubble.bubble)) << "no words, no panel";
    // With no target to lift, the hand needs no place above one and gets no canvas either.
    EXPECT_EQ(CanvasOf(*bubble.pointer), nullptr);
    EXPECT_EQ(CanvasOf(target), nullptr);
}

TEST_F(HintsTest, ADragReplacedByAnotherStartsAgainAtItsOwnStartAtFullSize) {
    Hub().ShowDragMessage("Drag", TargetPoint(), Vec2{-300, -200}, LayerID::Window, true, &target);
    // Long enough for the hand to have shrunk and left its start, so both have to be undone by the
    // next request.
    RunSeconds(1.5);
    const Element& hand = *Bubble().dragPointer;
    EXPECT_NE(hand.AnchoredPosition(), TargetPoint()) << "on its way";
    EXPECT_LT(hand.GetNode().LocalScale().x, 1.0f) << "pressed";

    // The same drag the other way round: the new start is the old end, a point the hand has not
    // been put at yet.
    Hub().ShowDragMessage("Drag", Vec2{-300, -200}, TargetPoint(), LayerID::Window, true, &target);
    RunFrames(2);
    const Element& again = *Bubble().dragPointer;
    // The comparison is exact because the hand must stand on its start, not near it.
    EXPECT_EQ(again.AnchoredPosition(), (Vec2{-300, -200}));
    EXPECT_FLOAT_EQ(again.GetNode().LocalScale().x, 1.0f);
}

} // namespace
} // namespace Tolvan
