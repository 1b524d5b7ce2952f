/*
 * Checks which control hears a finger, and in what order. Controls write what they hear to a
 * trace, and a test moves simulated fingers and then compares the trace, which is emptied as it is
 * taken. The order of the entries matters as much as their presence: a drop, for instance, must
 * reach its target before the drag ends.
 */
#include "engine/ui/button.h"
#include "support/ui_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each event to the trace as the node's name and a word, with the numbers that matter.
struct Listening : Component, IPressHandler, IDragHandler, IDropHandler {
    void Note(std::string_view what) const { SandboxTest::Note(fmt::format("{} {}", GetNode().name, what)); }

    void PointerDown(const Pointer&) override { Note("down"); }
    void PointerUp(const Pointer& pointer) override { Note(pointer.cancelled ? "cancelled" : "up"); }
    void PointerExit(const Pointer&) override { Note("exit"); }
    void PointerClick(const Pointer&) override { Note("click"); }
    void BeginDrag(const Pointer& pointer) override { Note(fmt::format("begins at {}", pointer.position.x)); }
    void Drag(const Pointer& pointer) override { Note(fmt::format("drags {}", pointer.delta.x)); }
    void EndDrag(const Pointer&) override { Note("ends"); }
    void Drop(const Pointer& pointer) override { Note("gets " + pointer.dragged->name); }
    bool HasDragThreshold() const override { return waits; }

    // If false, a drag need not first travel the threshold.
    bool waits = true;
};

class TouchTest : public UiTest {
protected:
    Listening& AddListening(std::string name, float left) {
        Element& box = AddBox(canvas, std::move(name), {left, 0}, {200, 200});
        box.takesTouches = true;
        return box.Add<Listening>();
    }

    // It writes its bare name to the trace for each click and says nothing of presses.
    Button& AddButton(const Element& parent, const std::string& name) {
        auto& button = AddBox(parent, name, {0, 0}, {200, 200}).Add<Button>();
        button.OnClick.Add(this, Noting(name));
        return button;
    }
};

TEST_F(TouchTest, ADragBeginsAtItsThresholdWithoutAJumpAndDropsOnWhatIsUnderIt) {
    const Listening& slot = AddListening("slot", 0);
    const Listening& other = AddListening("other", 400);

    // A finger that moves less than the threshold still makes a click.
    Finger().Press(slot).MoveBy({10, 0}).Lift();
    EXPECT_THAT(TakeTrace(), ElementsAre("slot down", "slot up", "slot click"));

    // Pressed at 100, it goes to 110 and then 120. The drag begins where the threshold of 16 was
    // passed, at 116, so only the remaining 4 are dragged and nothing jumps. It goes on by 380 to
    // the middle of the other box, and there is no click.
    Finger().Press(slot).MoveBy({20, 0}, 2).MoveTo(other).Lift();
    EXPECT_THAT(TakeTrace(), ElementsAre("slot down", "slot begins at 116", "slot drags 4", "slot drags 380",
                                         "slot exit", "slot up", "other gets slot", "slot ends"));
}

TEST_F(TouchTest, EachFingerKeepsToItsOwnControl) {
    Listening& stick = AddListening("stick", 400);
    // A joystick must answer at once, so even a move of 2 starts the drag, from where it was
    // pressed.
    stick.waits = false;
    const Button& button = AddButton(canvas, "button");

    Finger thumb;
    Finger index;
    thumb.Press(stick);
    index.Press(button);
    EXPECT_EQ(button.GetElement().Placement().tone, Tone::Pressed);
    thumb.MoveBy({2, 0});
    index.Lift();
    // Being cancelled ends the drag, with neither a click nor a drop.
    thumb.Cancel();
    EXPECT_THAT(TakeTrace(), ElementsAre("stick down", "stick begins at 500", "stick drags 2", "button",
                                         "stick cancelled", "stick ends"));
}

TEST_F(TouchTest, AControlThatIsTakenFromUnderAFingerIsLetGoAndHearsNoMore) {
    // The last way leaves the control active again by the time the finger next moves, so checking
    // its state only then would miss that it was gone.
    const std::function<void(Listening&)> ways[] = {
        [](Listening& control) { control.SetEnabled(false); },
        [](Listening& control) { control.GetNode().Destroy(); },
        [](Listening& control) {
            control.GetNode().SetActive(false);
            control.GetNode().SetActive(true);
        },
    };
    for (float left = 0; const auto& takeAway : ways) {
        // Each round uses a new box 300 further on, clear of those that are left from before.
        Listening& control = AddListening("it", left += 300);
        Finger finger;
        finger.Press(control).MoveBy({30, 0});
        // Throws away the press and the start of the drag, so that only what follows the removal
        // is compared.
        TakeTrace();
        // From here on the control may no longer exist, so it is not touched again.
        takeAway(control);
        finger.MoveBy({5, 0}).Lift();
        EXPECT_THAT(TakeTrace(), ElementsAre("it cancelled", "it ends")) << left;
    }
}

TEST_F(TouchTest, AButtonClicksOnlyIfItIsInteractableAndTheFingerIsLiftedOnIt) {
    Button& button = AddButton(canvas, "button");
    // Lifted at 400, beyond the button's right edge at 200.
    Finger().Press(button).MoveBy({300, 0}).Lift();
    Finger().Press(button).Cancel();
    Finger finger;
    finger.Press(button);
    // Taking the interaction away during a press must also stop the click of that press.
    button.SetInteractable(false);
    finger.Lift();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(button.GetElement().tone, Tone::Disabled);

    button.SetInteractable(true);
    // Just within the lower right corner.
    Tap(Vec2{199, 1});
    // Leaving the button does not spoil the press for good: coming back before lifting still
    // clicks.
    Finger().Press(button).MoveBy({300, 0}).MoveTo(button).Lift();
    EXPECT_THAT(TakeTrace(), ElementsAre("button", "button"));

    // Added beside the first listener, not in its place. The button is destroyed in the midst of
    // its own click, and the tap after that must find nothing.
    button.OnClick.Add(this, [&] { button.GetNode().Destroy(); });
    Tap(button);
    Tap(Vec2{100, 100});
    EXPECT_THAT(TakeTrace(), ElementsAre("button"));
}

TEST_F(TouchTest, TheNearestElementGetsTheFingerUnlessItIsClippedOrItsGroupLetsItThrough) {
    // Inside all the buttons but outside the window of 100 by 100, whose inner button reaches
    // beyond it.
    const Vec2 spot{150, 150};
    AddButton(canvas, "back");
    Element& window = AddBox(canvas, "Window", {0, 0}, {100, 100});
    const Button& inner = AddButton(window, "inner");
    const Button& front = AddButton(canvas, "front");
    Tap(spot);
    // The front button stays where it is, but touches now pass through it to the one below.
    front.GetElement().Add<OpacityGroup>().takesTouches = false;
    RunFrames();
    Tap(spot);
    window.clipsChildren = true;
    RunFrames();
    Tap(spot);
    EXPECT_THAT(TakeTrace(), ElementsAre("front", "inner", "back"));

    AddButton(canvas, "cover");
    // Its own canvas lifts the inner button above the later cover and out of the window's
    // clipping. Once that is destroyed, both hold again.
    auto& lift = inner.GetElement().Add<Canvas>(1);
    Tap(spot);
    lift.Destroy();
    RunFrames();
    Tap(spot);
    EXPECT_THAT(TakeTrace(), ElementsAre("inner", "cover"));
}

} // namespace
} // namespace Tolvan
