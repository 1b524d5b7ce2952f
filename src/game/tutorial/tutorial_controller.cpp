/*
 * Runs the tutorial's steps one after another and keeps the place in the progress model as a count
 * of completed steps, so the step to run has the key one above that count. A frame after being
 * enabled it builds the steps and starts the current one; that step's completion event stops it,
 * raises the count and starts the next, or ends the tutorial after the last. Death stops the
 * current step without raising the count, and coming back starts the same step again. The
 * completion handler is attached at each start and must be detached at each stop, or a step would
 * be counted twice.
 */
#include "game/tutorial/tutorial_controller.h"

#include "engine/core/log.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/bars/bar_models.h"
#include "game/player/death/player_death_model.h"
#include "game/shell/messages/message_feed.h"
#include "game/tutorial/controls/controlls_tutorial.h"
#include "game/tutorial/steps/axe_step.h"
#include "game/tutorial/steps/bake_meat_step.h"
#include "game/tutorial/steps/berries_step.h"
#include "game/tutorial/steps/camp_fire_step.h"
#include "game/tutorial/steps/gathering_steps.h"
#include "game/tutorial/steps/pickaxe_step.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/localization/localization.h"

#include <utility>

namespace Tolvan {
namespace {

TutorialModel& Progress() {
    return *Models().TutorialModel;
}

} // namespace

// The keys must run from 1 without a gap, since the count is compared with the number of steps.
// After step 9 the test is 9 < 10 and step 10 starts; after step 10 it is 10 < 10 and the tutorial
// ends.
TutorialController::Steps TutorialController::BuildSteps() {
    Steps built;
    built.emplace(1, std::make_unique<ControllsTutorialStep>());
    built.emplace(2, std::make_unique<HealthFoodWaterTutorialStep>());
    built.emplace(3, std::make_unique<EatBerriesTutorialStep>());
    built.emplace(4, std::make_unique<AxeTutorialStep>());
    built.emplace(5, std::make_unique<CutTreeTutorialStep>());
    built.emplace(6, std::make_unique<PickaxeTutorialStep>());
    built.emplace(7, std::make_unique<MineStoneTutorialStep>());
    built.emplace(8, std::make_unique<MakeCampFireStep>());
    built.emplace(9, std::make_unique<GetMeatTutorialStep>());
    built.emplace(10, std::make_unique<BakeMeatTutorialStep>());
    return built;
}

// The key is wider than int so that adding one to the count cannot overflow: a count of 2147483647
// gives 2147483648, which is out of range for int and finds no step.
TutorialStepBase* TutorialController::Step(std::int64_t key) const {
    if (!std::in_range<int>(key)) return nullptr;
    const auto found = steps.find(static_cast<int>(key));
    return found != steps.end() ? found->second.get() : nullptr;
}

void TutorialController::Enabled() {
    StartRoutine(StartTutorialWithDelay());
}

void TutorialController::Disabled() {
    mainMenuClosed.Clear();
    revival.Clear();
}

// Savers apply their records as they start, which is before this frame has passed, so the progress read is the loaded
// one.
Routine TutorialController::StartTutorialWithDelay() {
    co_await NextFrame();
    if (!Progress().IsTutorialComplete()) StartTutorial();
}

void TutorialController::StartTutorial() {
    // Keeps a repeated start from subscribing to death and revival twice.
    revival.Clear();
    revival.Add(Models().playerHealthModel->OnDeath, this, &TutorialController::OnPlayerDeath);
    revival.Add(Models().playerDeathModel->OnRestart, this, &TutorialController::PlayerResurrect);
    revival.Add(Models().playerDeathModel->OnResurrect, this, &TutorialController::PlayerResurrect);
    steps = BuildSteps();
    // A player who is dead at this point gets the step from PlayerResurrect instead.
    if (!Models().playerHealthModel->IsEmpty()) StartCurrentTutorialStep();
}

void TutorialController::StartCurrentTutorialStep() {
    const std::int64_t key = std::int64_t{Progress().CompletedStep()} + 1;
    TutorialStepBase* step = Step(key);
    if (!step) {
        Log::Error("Error: step {} not added", key);
        return;
    }
    // Before Start, since a step may be done inside it.
    step->OnStepComplete.Add(this, &TutorialController::OnStepComplete);
    step->Start();
}

void TutorialController::OnStepComplete(TutorialStepBase& step) {
    step.OnStepComplete.Remove(this, &TutorialController::OnStepComplete);
    step.Stop();
    // The count must go up before the next start, which reads it to choose the step. If that step
    // completes inside its own Start, this method is entered again from within the call below.
    Progress().SetCompletedStep(Progress().CompletedStep() + 1);
    if (Progress().CompletedStep() < static_cast<int>(steps.size()))
        StartCurrentTutorialStep();
    else
        CompleteTutorial();
}

void TutorialController::CompleteTutorial() {
    Progress().SetIsTutorialComplete(true);
    // The message waits on game time, which stands still under the open menu, so the wait is begun
    // when the menu has closed.
    if (IsMainMenuOpen())
        mainMenuClosed.Add(
            Views().OnEndHide().AddListener(ViewConfigID::MainMenu, this, &TutorialController::OnMainMenuClosed));
    else
        StartRoutine(ShowTutorialCompleteMessage());
    revival.Clear();
}

bool TutorialController::IsMainMenuOpen() {
    return !Views().ActiveViews(ViewConfigID::MainMenu).empty();
}

void TutorialController::OnMainMenuClosed() {
    // Makes the listener serve once; otherwise the message would come again each time the menu is
    // closed.
    mainMenuClosed.Clear();
    StartRoutine(ShowTutorialCompleteMessage());
}

// The main menu pauses the game, so this counts only once it is closed.
Routine TutorialController::ShowTutorialCompleteMessage() {
    co_await Seconds(1.0);
    Models().messageViewModel->ShowMessage(Localization::Instance().Text("UI Table", "Kye_Tutorial_Completed2"),
                                           MessageColor::Green);
}

void TutorialController::OnPlayerDeath() {
    if (Progress().IsTutorialComplete()) return;
    if (TutorialStepBase* step = Step(std::int64_t{Progress().CompletedStep()} + 1)) {
        // Detached before Stop, so that nothing done while stopping can count as completion. With
        // a count of 5, step 6 is stopped here, the count stays 5, and PlayerResurrect starts step
        // 6 from its beginning.
        step->OnStepComplete.Remove(this, &TutorialController::OnStepComplete);
        step->Stop();
    }
}

void TutorialController::PlayerResurrect() {
    if (!Progress().IsTutorialComplete()) StartCurrentTutorialStep();
}

} // namespace Tolvan
