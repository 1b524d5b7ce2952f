#include "game/framework/controllers/controllers_system.h"
#include "game/player/bars/bar_models.h"
#include "game/player/death/death_view.h"
#include "game/player/death/player_death_model.h"
#include "game/shell/widgets/button_view.h"
#include "game/tutorial/controls/controlls_tutorial.h"
#include "kits/localization/localization.h"
#include "support/hud.h"

namespace Tolvan {
namespace {

using Lesson = ControllsTutorialViewController;

// The first step of the tutorial, started and stopped on death and revival as the tutorial does it.
class ControlsLessonTest : public GameTest {
protected:
    ControlsLessonTest() {
        KeepCreaturesAway();
        // So that only this test's step shows the lesson.
        if (const auto tutorial = ControllersSystem::Instance().controllers.find(ControllerID::Tutorial);
            tutorial != ControllersSystem::Instance().controllers.end())
            tutorial->second->GetNode().SetActive(false);
        const std::span<const Ref<IView>> shown = Views().ActiveViews(ViewConfigID::ControllsTutorial);
        for (const Ref<IView>& view : std::vector(shown.begin(), shown.end())) Views().Hide(view);
        Localization::Instance().SelectLocale("en");
        RunSeconds(0.5);
        step.OnStepComplete.Add(this, [this] { ++completions; });
        Models().playerHealthModel->OnDeath.Add(this, [this] { step.Stop(); });
        Models().playerDeathModel->OnRestart.Add(this, [this] { step.Start(); });
        step.Start();
    }

    ~ControlsLessonTest() override { step.Stop(); }

    static bool LessonShown() { return Views().IsShow(ViewConfigID::ControllsTutorial); }

    static ControllsTutorialView& View() { return ShownView<ControllsTutorialView>(ViewConfigID::ControllsTutorial); }

    // The name of the one picture shown, or none.
    static std::string Stage() {
        const ControllsTutorialView& view = View();
        std::string shown;
        for (const Node* picture : {&view.JoystickTutorial(), &view.TouchpadTutorial(), &view.AttackButtonTutorial(),
                                    &view.ScreenTapTutorial(), &view.JumpTutorial(), &view.RunTutorial()})
            if (picture->IsActive()) shown += (shown.empty() ? "" : "+") + picture->name;
        return shown;
    }

    // Up to the first stage.
    static void WaitForTheFirstStage() { RunSeconds(Lesson::startDelay + 0.1); }

    static void PassStage() { RunSeconds(Lesson::stageDelay + 0.1); }

    static void Push(Vec2 canvasUnits) { Finger().Press(Hud::Joystick()).MoveBy(canvasUnits, 5).Lift(); }

    static void Swipe(Vec2 canvasUnits) {
        Finger finger;
        finger.Press(Hud::Pad()).MoveBy(canvasUnits, 5);
        RunFrames(2);
        finger.Lift();
    }

    static void Hold(Finger& finger, std::string_view button) { finger.Press(Hud::ButtonFor(button)); }

    // The shown picture's caption lies clear of the control that it teaches.
    static void ExpectCaptionClearOf(const Node& control) {
        for (const Ref<Label>& label : View().GetNode().FindAllBelow<Label>())
            if (label->GetNode().IsActiveInTree())
                EXPECT_FALSE(label->GetElement().Parent()->ScreenRect().Overlaps(control.Get<Element>()->ScreenRect()))
                    << Stage() << " covers its control";
    }

    ControllsTutorialStep step;
    int completions = 0;
};

TEST_F(ControlsLessonTest, EachControlUsedInTurnLeadsThroughTheSixPicturesToTheEndOfTheStep) {
    ASSERT_TRUE(LessonShown());
    EXPECT_EQ(Stage(), "");
    WaitForTheFirstStage();
    EXPECT_EQ(Stage(), "Joystick");
    ExpectCaptionClearOf(Hud::Joystick().GetNode());

    // Only up or to the right counts, however far the stick goes the other ways.
    Push({-250, 0});
    Push({0, -250});
    PassStage();
    EXPECT_EQ(Stage(), "Joystick");
    Push({0, 250});
    PassStage();
    EXPECT_EQ(Stage(), "Touchpad");

    Swipe({-200, 0});
    Swipe({0, -200});
    PassStage();
    EXPECT_EQ(Stage(), "Touchpad");
    Swipe({200, 0});
    PassStage();
    EXPECT_EQ(Stage(), "Attack");
    ExpectCaptionClearOf(Hud::ButtonFor("Fire1").GetNode());

    Finger().Press(Hud::ButtonFor("Fire1")).Lift();
    PassStage();
    EXPECT_EQ(Stage(), "ScreenTap");
    Tap(Hud::Pad());
    PassStage();
    EXPECT_EQ(Stage(), "Jump");
    ExpectCaptionClearOf(Hud::ButtonFor("Jump").GetNode());
    Finger().Press(Hud::ButtonFor("Jump")).Lift();
    PassStage();
    EXPECT_EQ(Stage(), "Run");
    ExpectCaptionClearOf(Hud::ButtonFor("Run").GetNode());

    // The run picture goes at once, and the step ends half a second later.
    Finger run;
    Hold(run, "Run");
    EXPECT_EQ(Stage(), "");
    EXPECT_TRUE(LessonShown());
    RunSeconds(Lesson::stageDelay - 0.1);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.2);
    run.Lift();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(LessonShown());
    RunSeconds(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ControlsLessonTest, AControlAlreadyHeldPassesItsStageOnItsFirstFrame) {
    WaitForTheFirstStage();
    Push({250, 0});
    PassStage();
    Swipe({0, 200});
    PassStage();
    ASSERT_EQ(Stage(), "Attack");

    Finger jump;
    Hold(jump, "Jump");
    Finger().Press(Hud::ButtonFor("Fire1")).Lift();
    PassStage();
    ASSERT_EQ(Stage(), "ScreenTap");
    Tap(Hud::Pad());
    // The jump stage begins after the tap's half second, and ends in its first frame.
    RunSeconds(2 * Lesson::stageDelay + 0.1);
    EXPECT_EQ(Stage(), "Run");
    jump.Lift();
}

TEST_F(ControlsLessonTest, DyingInTheMiddleHidesTheLessonAndARestartShowsItFromTheBeginning) {
    WaitForTheFirstStage();
    Push({0, 250});
    PassStage();
    ASSERT_EQ(Stage(), "Touchpad");

    Models().playerHealthModel->SetHealth(0);
    RunFrames();
    EXPECT_FALSE(LessonShown());
    EXPECT_FALSE(step.IsActive());
    // The death screen pauses the game; a lesson that is no longer shown does not go on meanwhile.
    RunFrames(100);

    for (const Ref<ButtonView>& button : ShownView<DeathView>(ViewConfigID::Death).GetNode().FindAllBelow<ButtonView>())
        if (button->GetNode().name == "Restart") Tap(*button);
    RunFrames(2);
    ASSERT_TRUE(LessonShown());
    EXPECT_EQ(Stage(), "");
    WaitForTheFirstStage();
    EXPECT_EQ(Stage(), "Joystick");
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace Tolvan
