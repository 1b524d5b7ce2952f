// Runs the tutorial: builds its steps, runs them one after the other from the saved progress, stops the running one
// while the player is dead and starts it again on revival, and announces the end of the tutorial in the message feed.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/routine.h"
#include "game/framework/controllers/controller_base.h"
#include "game/tutorial/tutorial_step_base.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Tolvan {

class TutorialController final : public ControllerBase {
public:
    using Steps = std::map<int, std::unique_ptr<TutorialStepBase>>;

    // Every step, under its number, made anew.
    static Steps BuildSteps();

    // The step of that number while the tutorial runs, or none.
    // A saved game's progress can be any number, and the step after the largest is none.
    TutorialStepBase* Step(std::int64_t key) const;

private:
    void Enabled() override;
    void Disabled() override;

    Routine StartTutorialWithDelay();
    void StartTutorial();
    void StartCurrentTutorialStep();
    void OnStepComplete(TutorialStepBase& step);
    void CompleteTutorial();
    static bool IsMainMenuOpen();
    void OnMainMenuClosed();
    Routine ShowTutorialCompleteMessage();
    void OnPlayerDeath();
    void PlayerResurrect();

    Steps steps;
    // Death, restart and resurrection.
    Subscriptions revival;
    Subscriptions mainMenuClosed;
};

} // namespace Tolvan
