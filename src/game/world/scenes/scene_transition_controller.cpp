/*
 * Runs each change of content scene from the loading screen to the player's arrival. Requests come
 * through the model's OnTransitScene event, while a starting game goes through LoadSceneAtStart;
 * both end in LoadSceneByIndex. The transition model holds the shared state, such as the indexes,
 * the progress and whether a change is running, and it is filled in before its start and finish
 * are announced. The player's time stands still from the first step until the load is done.
 */
#include "game/world/scenes/scene_transition_controller.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "game/framework/models_holder.h"
#include "game/player/movement/player_abilities.h"
#include "game/world/scenes/scene_passages.h"
#include "game/world/scenes/scene_transition_model.h"

namespace Tolvan {
namespace {

SceneTransitionModel& Transition() {
    return *Models().sceneTransitionModel;
}

bool IsContentScene(int sceneIndex) {
    return sceneIndex >= Transition().DefaultSceneIndex() && Scenes::Instance().IsDefined(sceneIndex);
}

void BeginTransition(int fromSceneIndex, int toSceneIndex) {
    Transition().SetIsSceneTransition(true);
    Transition().SetSceneTransitionProgress(0);
    // Both indexes are set before the start is announced, so that listeners can read where the
    // change leads.
    Transition().SetPreviousSceneIndex(fromSceneIndex);
    Transition().SetLoadingSceneIndex(toSceneIndex);
    Transition().SceneTransitionStarted();
}

const Node* FindExitPoint(int sceneIndex, std::string_view exitID) {
    // An empty ID matches no exit, not even one whose own ID is empty, and leads to the default
    // exit. That one does not depend on the recorded exits, so it can be asked for before the
    // scene is loaded. The result may be null.
    for (const Ref<SceneExit>& exit : Transition().CurrentSceneExits())
        if (!exitID.empty() && exit->exitID == exitID) return exit->exitPoint.Get();
    return Transition().GetSceneDefaultExitPoint(sceneIndex);
}

} // namespace

void SceneTransitionController::Enabled() {
    characterLocomotion = PlayerLocomotion();
    subscriptions.Add(Transition().OnTransitScene, this, &SceneTransitionController::TransitScene);
    // Or one frame of empty sky would be seen before it starts.
    if (Transition().IsSceneTransition()) ShowLoadingView();
}

void SceneTransitionController::TransitScene(int sceneIndex, std::string_view transitToExitID) {
    // A second load beside a running one would leave two content scenes.
    if (sceneIndex == Transition().CurrentSceneIndex() || Transition().IsSceneTransition()) return;
    Require(IsContentScene(sceneIndex), "there is no content scene with that index");
    // The ID is copied because the routine reads it only after the load, when the text behind the
    // view may be gone.
    StartRoutine(Transit(sceneIndex, std::string(transitToExitID)));
}

void SceneTransitionController::TeleportPlayerToExit(int sceneIndex, std::string_view transitToExitID) const {
    const Node* exitPoint = FindExitPoint(sceneIndex, transitToExitID);
    if (!exitPoint) Log::Error("Error: can't find default exit point for scene with index {}.", sceneIndex);
    // Without any exit the player is still moved, to the pose of a default Transform.
    const Transform arrival = exitPoint ? exitPoint->World() : Transform{};
    characterLocomotion->SetPositionAndRotation(arrival.position, arrival.rotation);
}

Routine SceneTransitionController::LoadSceneAtStart() {
    characterLocomotion->SetTimeScale(0);
    ShowLoadingView();
    // By then every saver has its record.
    co_await NextFrame();

    const int saved = Transition().CurrentSceneIndex();
    const int sceneIndex = IsContentScene(saved) ? saved : Transition().DefaultSceneIndex();
    // A new game has noSceneYet and takes the default scene without an error. After a valid index
    // no teleport follows, so the player stays where they are.
    if (sceneIndex != saved && saved != SceneTransitionData::noSceneYet) {
        Log::Error("the game was saved in scene {}, which does not exist; it starts in the open world", saved);
        // Now, or a save during the load would put the lost scene's position into the open world.
        TeleportPlayerToExit(sceneIndex, {});
    }
    Transition().SetCurrentSceneIndex(sceneIndex);
    BeginTransition(sceneIndex, sceneIndex);
    co_await LoadSceneByIndex(sceneIndex);
}

Routine SceneTransitionController::Transit(int sceneIndex, std::string transitToExitID) {
    characterLocomotion->SetTimeScale(0);
    ShowLoadingView();
    // Must come before the unload, which reads the previous index set here. The current index
    // stays the old one until the load is done.
    BeginTransition(Transition().CurrentSceneIndex(), sceneIndex);
    Scenes::Instance().Unload(Transition().PreviousSceneIndex());
    co_await LoadSceneByIndex(sceneIndex);
    // Only after the load, since the new scene's recorder adds its exits when it is enabled.
    TeleportPlayerToExit(sceneIndex, transitToExitID);
}

Routine SceneTransitionController::LoadSceneByIndex(int sceneIndex) {
    Transition().SetSceneTransitionProgress(0);
    for (const auto load = Scenes::Instance().Load(sceneIndex, LoadMode::Additive); !load->IsDone();) {
        Transition().SetSceneTransitionProgress(load->Progress());
        co_await NextFrame();
    }
    // Both are set before the finish is announced, so its listeners find the new scene current and
    // may ask for another change.
    Transition().SetIsSceneTransition(false);
    Transition().SetCurrentSceneIndex(sceneIndex);
    Transition().SceneTransitionFinished();
    HideLoadingView();
    characterLocomotion->SetTimeScale(1);
}

} // namespace Tolvan
