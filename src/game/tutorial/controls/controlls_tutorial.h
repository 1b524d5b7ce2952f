// The tutorial's first step, which teaches the six touch controls one after the other: the stick, the look pad, the
// attack button, a tap on the screen, jump and run. Each stage shows its picture and waits until the control is used.
#pragma once

#include "engine/core/routine.h"
#include "game/framework/views/view_controller.h"
#include "game/tutorial/tutorial_step_base.h"
#include "kits/character/player_input.h"

namespace Tolvan {

class ControllsTutorialView final : public ViewBase {
public:
    // One picture for each control, in the lesson's order.
    Ref<Node> joystickTutorial;
    Ref<Node> touchpadTutorial;
    Ref<Node> attackButtonTutorial;
    Ref<Node> screenTapTutorial;
    Ref<Node> jumpTutorial;
    Ref<Node> runTutorial;

    Node& JoystickTutorial() const { return *joystickTutorial; }
    Node& TouchpadTutorial() const { return *touchpadTutorial; }
    Node& AttackButtonTutorial() const { return *attackButtonTutorial; }
    Node& ScreenTapTutorial() const { return *screenTapTutorial; }
    Node& JumpTutorial() const { return *jumpTutorial; }
    Node& RunTutorial() const { return *runTutorial; }

    void ControllsTutorialComplete() const { OnControllsTutorialComplete.Raise(); }
    Event<> OnControllsTutorialComplete;
};

class ControllsTutorialViewController final : public ViewControllerBase<ControllsTutorialView> {
public:
    // Before the first stage, and after each control is used.
    static constexpr double startDelay = 2.0;
    static constexpr double stageDelay = 0.5;
    static constexpr float axisThreshold = 0.1f;

private:
    void Show() override;
    // The view is pooled, so a lesson cut short must not go on in it.
    void Hide() override { lesson.Stop(); }

    Routine StartJoystickTutorial();
    Routine WaitForJoystick();
    Routine WaitForTouchpad();
    Routine WaitForAttackButton();
    Routine WaitForScreenTap();
    Routine WaitForJump();
    Routine WaitForRun();
    void FinishTutorial() const;

    // Shows this picture alone, or none.
    void ShowOnly(const Node* shown) const;
    // Only a push or a swipe up or to the right counts.
    Routine WaitForAxes(std::string_view horizontal, std::string_view vertical) const;
    Routine WaitForButton(std::string_view button) const;

    Ref<PlayerInput> playerInput;
    RoutineHandle lesson;
};

class ControllsTutorialStep final : public TutorialStepBase {
public:
    void Start() override;
    // Takes its view away before it counts as stopped.
    void Stop() override;

private:
    void ShowView();
    void HideView();
    void OnControllsTutorialComplete();

    Ref<ControllsTutorialView> controllsTutorialView;
};

} // namespace Tolvan
