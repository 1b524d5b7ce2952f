// Loads the content scene at start-up, and changes it for another on request, with the player held still meanwhile.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"

namespace Tolvan {

class CharacterLocomotion;

class SceneTransitionController : public ControllerBase {
public:
    void TransitScene(int sceneIndex, std::string_view transitToExitID);
    void TeleportPlayerToExit(int sceneIndex, std::string_view transitToExitID) const;

    void ShowLoadingView() { view.Show(ViewConfigID::SceneLoading); }
    void HideLoadingView() { view.Hide(); }

private:
    void Enabled() override;
    void Started() override { StartRoutine(LoadSceneAtStart()); }
    void Disabled() override { subscriptions.Clear(); }

    Routine LoadSceneAtStart();
    Routine Transit(int sceneIndex, std::string transitToExitID);
    Routine LoadSceneByIndex(int sceneIndex);

    HeldView view;
    Ref<CharacterLocomotion> characterLocomotion;
    Subscriptions subscriptions;
};

} // namespace Tolvan
