/*
 * Runs the controls lesson as one routine that awaits its stages in turn, and links it to the
 * tutorial through a step. The step shows the view and listens for its completion event; the
 * view's controller starts the routine on Show and raises that event through the view after the
 * last stage. The step then takes the view away and completes.
 */
#include "game/tutorial/controls/controlls_tutorial.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"

namespace Tolvan {

void ControllsTutorialViewController::Show() {
    playerInput = Models().playerGO->Get<PlayerInput>();
    // Until the first stage, the pictures are as the view was made, with none shown, also in a view from the pool.
    ShowOnly(nullptr);
    lesson = StartRoutine(StartJoystickTutorial());
}

Routine ControllsTutorialViewController::StartJoystickTutorial() {
    // The fixed pauses come to 5 seconds, 2 at the start and 0.5 after each of the six stages, on
    // top of the time the player needs.
    co_await Seconds(startDelay);
    co_await WaitForJoystick();
    co_await WaitForTouchpad();
    co_await WaitForAttackButton();
    co_await WaitForScreenTap();
    co_await WaitForJump();
    co_await WaitForRun();
    FinishTutorial();
}

Routine ControllsTutorialViewController::WaitForJoystick() {
    ShowOnly(&View().JoystickTutorial());
    co_await WaitForAxes(InputName::Horizontal, InputName::Vertical);
    co_await Seconds(stageDelay);
}

Routine ControllsTutorialViewController::WaitForTouchpad() {
    ShowOnly(&View().TouchpadTutorial());
    co_await WaitForAxes(InputName::LookX, InputName::LookY);
    co_await Seconds(stageDelay);
}

Routine ControllsTutorialViewController::WaitForAttackButton() {
    ShowOnly(&View().AttackButtonTutorial());
    co_await WaitForButton("Fire1");
    co_await Seconds(stageDelay);
}

Routine ControllsTutorialViewController::WaitForScreenTap() {
    ShowOnly(&View().ScreenTapTutorial());
    co_await WaitForButton("Fire3");
    co_await Seconds(stageDelay);
}

Routine ControllsTutorialViewController::WaitForJump() {
    ShowOnly(&View().JumpTutorial());
    co_await WaitForButton(InputName::Jump);
    co_await Seconds(stageDelay);
}

// The last picture goes as soon as the button is held, so that the player sees the lesson answer.
Routine ControllsTutorialViewController::WaitForRun() {
    ShowOnly(&View().RunTutorial());
    co_await WaitForButton("Run");
    View().RunTutorial().SetActive(false);
    co_await Seconds(stageDelay);
}

void ControllsTutorialViewController::FinishTutorial() const {
    // Last in the lesson, since the step answers by hiding the view, and hiding stops this
    // routine.
    View().ControllsTutorialComplete();
}

// Switches all six pictures in one pass by comparing addresses, so the previous stage needs no
// clean-up of its own. Null matches none of them.
void ControllsTutorialViewController::ShowOnly(const Node* shown) const {
    const ControllsTutorialView& view = View();
    for (Node* picture : {&view.JoystickTutorial(), &view.TouchpadTutorial(), &view.AttackButtonTutorial(),
                          &view.ScreenTapTutorial(), &view.JumpTutorial(), &view.RunTutorial()})
        picture->SetActive(picture == shown);
}

Routine ControllsTutorialViewController::WaitForAxes(std::string_view horizontal, std::string_view vertical) const {
    // The lambda keeps views of the names and not their text, so callers must pass strings that
    // outlive the wait, as literals do. One axis is enough: 0.3 across and 0 up ends the wait,
    // while exactly 0.1 does not.
    co_await Until([this, horizontal, vertical] {
        return playerInput->GetAxis(vertical) > axisThreshold || playerInput->GetAxis(horizontal) > axisThreshold;
    });
}

Routine ControllsTutorialViewController::WaitForButton(std::string_view button) const {
    co_await Until([this, button] { return playerInput->IsHeld(button); });
}

void ControllsTutorialStep::Start() {
    TutorialStepBase::Start();
    ShowView();
}

void ControllsTutorialStep::Stop() {
    HideView();
    TutorialStepBase::Stop();
}

void ControllsTutorialStep::ShowView() {
    // A view still held from an earlier start is let go first, so the step is subscribed to one
    // view at a time.
    if (controllsTutorialView) HideView();
    auto& view = Views().Show<ControllsTutorialView>(ViewConfigID::ControllsTutorial);
    controllsTutorialView = view;
    view.OnControllsTutorialComplete.Add(this, &ControllsTutorialStep::OnControllsTutorialComplete);
}

void ControllsTutorialStep::HideView() {
    // Makes a second call harmless: completion hides the view, and a later Stop finds the
    // reference empty.
    if (!controllsTutorialView) return;
    // Unsubscribed before the view goes back, or its next use could complete this step again.
    controllsTutorialView->OnControllsTutorialComplete.Remove(this,
                                                              &ControllsTutorialStep::OnControllsTutorialComplete);
    Views().Hide(controllsTutorialView);
    controllsTutorialView = {};
}

void ControllsTutorialStep::OnControllsTutorialComplete() {
    HideView();
    CompleteStep();
}

} // namespace Tolvan
