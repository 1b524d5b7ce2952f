/*
 * Plays simulated fingers, keys and mouse motion into the game and checks what the input axes, the
 * character and the first-person view make of them. The fixture lets the game run, then holds the
 * player's parts for the test to read. Turning is measured by difference: TakeTurn remembers the
 * facing it last saw, so a test calls it once before a gesture to drop whatever came earlier.
 * Expected turns are given in canvas units times `degrees`, which keeps them free of the window
 * size and the sensitivity setting.
 */
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/shell/settings/controlls_model.h"
#include "kits/character/first_person_view.h"
#include "support/hud.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class ControlsTest : public GameTest {
protected:
    ControlsTest() { RunSeconds(0.5); }

    Vec2 Stick() const { return {input.GetAxis("Horizontal"), input.GetAxis("Vertical")}; }

    // To the right and upwards, in degrees, since it was last asked.
    Vec2 TakeTurn() {
        // Pitch is negated so that looking up counts as positive, like an upward drag.
        const Vec2 facing{character.Heading(), -view.Pitch()};
        // The exchange stores the new facing and hands back the old one, so every call also starts
        // the next measurement.
        const Vec2 turn = facing - std::exchange(faced, facing);
        // Heading may wrap: from 350 to 10 the plain difference is -340, and the remainder makes
        // it 20. A turn of more than 180 degrees between two calls would come out as a shorter one
        // the other way.
        return {std::remainder(turn.x, 360.0f), turn.y};
    }

    // Press and release are both fed before a frame runs, so the game has to notice a key that is
    // already up again.
    static void Keystroke(Key key) {
        Input::Instance().Feed(key, true);
        Input::Instance().Feed(key, false);
        RunFrames(2);
    }

    PlayerInput& input = ThePlayerInput();
    CharacterLocomotion& character = *Models().playerGO->Get<CharacterLocomotion>();
    // Must stay declared above `degrees`, whose initializer reads it, as members are initialized
    // in order of declaration.
    FirstPersonView& view = *Models().playerGO->FindBelow<FirstPersonView>();
    // Of turn, for each canvas unit of drag.
    float degrees = view.degreesPerUnit * Models().ControllsModel->Sensitivity();
    // Starts at zero, so the first TakeTurn of a test returns the whole facing and its result is
    // thrown away.
    Vec2 faced{0};
};

TEST_F(ControlsTest, ThreeFingersMoveLookAndJumpAtOnce) {
    const Vec3 start = character.GetNode().Position();
    TakeTurn();
    Finger left;
    Finger right;
    Finger third;
    left.Press(Hud::Joystick()).MoveBy({0, 150}, 5);
    right.Press(Hud::Pad()).MoveBy({100, 0}, 5);
    third.Press(Hud::ButtonFor("Jump"));
    right.MoveBy({100, 0}, 5);
    EXPECT_FALSE(character.IsGrounded());
    EXPECT_GT(character.Velocity().y, 0);
    EXPECT_TRUE(character.IsMoving());

    // The jump button passes its finger on to the pad, which must not take its lifting for that of the other.
    third.Lift();
    right.MoveBy({100, 0}, 5).Lift();
    left.Lift();
    // The pad finger made three drags of 100 units, before, during and after the jump press, and
    // all 300 must arrive.
    EXPECT_NEAR(TakeTurn().x, 300 * degrees, 0.01f);
    EXPECT_GT(glm::distance(OnMap(character.GetNode().Position()), OnMap(start)), 1);
    EXPECT_FALSE(character.IsMoving());
}

TEST_F(ControlsTest, ADragTurnsTheViewEvenlyAndAlikeInAnyWindowAndAtAnyFrameRate) {
    // A share of the canvas, not pixels, so the same drag can be asked of each window size.
    const Vec2 drag{0.2f, 0.01f};
    for (const glm::ivec2 size : {glm::ivec2{640, 360}, {1280, 720}, {3840, 2160}})
        for (const int rate : {30, 60, 144}) {
            SCOPED_TRACE(fmt::format("{} wide at {}", size.x, rate));
            Screen::Instance().SetSize(size);
            RunFrames();
            TakeTurn();
            Finger finger(1.0 / rate);
            finger.Press(Hud::Pad());
            EXPECT_EQ(TakeTurn(), Vec2{0});

            const int frames = rate / 2;
            // Half a second of dragging is cut into 15, 30 or 72 equal steps, so the whole drag is
            // the same at each rate.
            const Vec2 step = drag * Canvas::referenceSize / static_cast<float>(frames);
            for (int frame = 0; frame < frames; ++frame) {
                finger.MoveBy(step);
                // Checked in each frame and not just at the end, so smoothing or a frame of lag
                // fails even when the total is right.
                ASSERT_LT(glm::distance(TakeTurn(), step * degrees), 2e-3f) << "in frame " << frame;
            }
            finger.Lift();
            RunFrames(3);
            // The view must not glide on once the finger is up.
            EXPECT_EQ(TakeTurn(), Vec2{0});
        }
}

TEST_F(ControlsTest, NoPartOfAFlickIsLostAndADragInAPauseIsNotSavedUp) {
    TakeTurn();
    const Vec2 start = Hud::Pad().pixel;
    // Raw touches are fed in pixels, so 60 canvas units are multiplied by the scale.
    const Vec2 step{60 * Canvas::Scale(), 0};
    Input::Instance().Feed({0, TouchPhase::Began, start});
    Input::Instance().Feed({0, TouchPhase::Moved, start + step});
    // The whole touch is fed before a frame runs, and the last 60 of its 120 units come with the
    // Ended event itself. Dropping the movement of that event would halve the turn.
    Input::Instance().Feed({0, TouchPhase::Ended, start + 2.0f * step});
    RunFrames(3);
    EXPECT_NEAR(TakeTurn().x, 120 * degrees, 0.01f);

    Finger finger;
    finger.Press(Hud::Pad());
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
    // The finger stays down through the pause. Its 300 units must be forgotten, so that only the
    // 10 after the pause turn the view.
    finger.MoveBy({300, 0}, 3);
    Models().gamePauseModel->Unpause(GamePauseSource::MainMenu);
    finger.MoveBy({10, 0}).Lift();
    EXPECT_NEAR(TakeTurn().x, 10 * degrees, 0.01f);
}

TEST_F(ControlsTest, TheJoystickHasADeadZoneARimAndOneOwnerAndYieldsToTheKeyboard) {
    const Element& knob = *Hud::Joystick().m_Joystick;
    Finger thumb;
    thumb.Press(Hud::Joystick()).MoveBy({4, 0});
    EXPECT_EQ(Stick(), Vec2{0});
    // Now 250 units from the press: the axis stops at 1 and the knob at 100. The second finger's
    // 80 units upward must leave both alone, as the first finger owns the stick.
    thumb.MoveBy({246, 0});
    Finger().Press(Hud::Joystick()).MoveBy({0, 80}).Lift();
    EXPECT_EQ(Stick(), Vec2(1, 0));
    EXPECT_THAT(knob.AnchoredPosition().x, FloatNear(100, 0.01f));
    // Tilt counts from where the finger really is: 250 - 200 = 50, half of the 100 to the rim.
    // Counted from the rim it would be -100 and give -1.
    thumb.MoveBy({-200, 0});
    EXPECT_THAT(Stick().x, FloatNear(0.5f, 1e-3f));

    Input::Instance().Feed(Key::A, true);
    thumb.Lift();
    EXPECT_EQ(Stick(), Vec2(-1, 0));
    EXPECT_EQ(knob.AnchoredPosition(), Vec2{0});
}

TEST_F(ControlsTest, TheAttackButtonIsHeldWhileItsFingerAims) {
    TakeTurn();
    Finger finger;
    finger.Press(Hud::ButtonFor("Fire1"));
    EXPECT_TRUE(input.WentDown("Fire1"));
    finger.MoveBy({-10, 0});
    EXPECT_FALSE(input.WentDown("Fire1"));
    EXPECT_EQ(TakeTurn(), Vec2{0});
    // The finger has gone 316 units in all but turns the view by 300: the first 16 are the slack
    // that tells a drag from a press, which is why the move of 10 above turned nothing.
    finger.MoveBy({-306, 0}, 3);
    EXPECT_TRUE(input.IsHeld("Fire1"));
    finger.Lift();
    EXPECT_TRUE(input.WentUp("Fire1"));
    EXPECT_NEAR(TakeTurn().x, -300 * degrees, 0.01f);
}

TEST_F(ControlsTest, HidingTheHudLetsGoOfEverything) {
    Finger left;
    Finger right;
    left.Press(Hud::Joystick()).MoveBy({0, 100});
    right.Press(Hud::ButtonFor("Fire1")).MoveBy({-50, 0});
    // Both fingers are still down while the layer goes and comes back. Their later moves must do
    // nothing, since a control that was hidden needs a new press.
    Views().HideLayer(LayerID::ButtonsSafeArea);
    Views().ShowLayer(LayerID::ButtonsSafeArea);
    TakeTurn();
    left.MoveBy({0, 10});
    right.MoveBy({-50, 0});
    EXPECT_EQ(Stick(), Vec2{0});
    EXPECT_FALSE(input.IsHeld("Fire1"));
    EXPECT_EQ(TakeTurn(), Vec2{0});
}

TEST_F(ControlsTest, KeysAndTheMouseWorkOnlyInTheirModeAndNoKeySticksWhenItIsLeft) {
    Keystroke(Key::Space);
    EXPECT_TRUE(character.IsGrounded());
    Keystroke(Key::F1);
    EXPECT_TRUE(Input::Instance().IsCursorCaptured());
    Keystroke(Key::Space);
    EXPECT_FALSE(character.IsGrounded());

    TakeTurn();
    Input::Instance().FeedMouseMotion({100, 0});
    Input::Instance().Feed(Key::F, true);
    RunFrames(2);
    EXPECT_THAT(TakeTurn().x, testing::AllOf(testing::Gt(5), testing::Lt(25)));
    EXPECT_TRUE(input.IsHeld("Fire1"));
    Keystroke(Key::F1);
    // The release arrives after the mode has been left, so Fire1 must have been let go by the
    // change of mode or it would stay held.
    Input::Instance().Feed(Key::F, false);
    RunFrames();
    EXPECT_FALSE(input.IsHeld("Fire1"));
}

TEST_F(ControlsTest, WhatLiesOnALowerLayerStillGetsItsFingersBeforeThePad) {
    auto& slot =
        Views().layers.at(LayerID::Base)->AddChild("Slot").Add<Element>().Pin(Spot::bottom, {100, 100}).Add<Button>();
    slot.OnClick.Add(this, Noting("slot"));
    Tap(slot);
    EXPECT_THAT(TakeTrace(), ElementsAre("slot"));
}

TEST_F(ControlsTest, AControlThatLacksItsNameOrItsKnobSaysSo) {
    Top().AddChild("Nameless").Add<MyVirtualButton>();
    EXPECT_FALSE(Top().AddChild("Stick").Add<MyVirtualJoystick>().IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: The virtual button Nameless cannot have an empty input name.",
                                          "Error: A joystick transform must be specified."));
}

} // namespace
} // namespace Tolvan
