/*
 * Drives a placed piece's renderers and physics from one visibility test, run on enabling and
 * again whenever a scene transition starts or finishes. The physics condition is looked up once,
 * on creation; without a piece or such a condition, just the renderers are switched.
 */
#include "game/world/building/hide_while_away.h"

#include "game/framework/models_holder.h"
#include "game/world/scenes/scene_transition_model.h"

namespace Tolvan {

void DeactivateBuildingWhileSceneLoading::Created() {
    if (!pieceBehaviour) return;
    for (PieceCondition* condition : pieceBehaviour->Conditions())
        if (auto* physics = dynamic_cast<PhysicsCondition*>(condition)) {
            physicsCondition = *physics;
            break;
        }
}

void DeactivateBuildingWhileSceneLoading::Enabled() {
    SceneTransitionModel* scenes = Models().sceneTransitionModel.Get();
    if (!scenes) return;
    subscriptions.Add(scenes->OnSceneTransitionStarted, this,
                      &DeactivateBuildingWhileSceneLoading::UpdateBuildingActive);
    subscriptions.Add(scenes->OnSceneTransitionFinished, this,
                      &DeactivateBuildingWhileSceneLoading::UpdateBuildingActive);
    // The events tell only of changes, so a piece enabled in the middle of a transition, or away
    // from the default scene, must take its state here.
    UpdateBuildingActive();
}

void DeactivateBuildingWhileSceneLoading::Disabled() {
    subscriptions.Clear();
}

void DeactivateBuildingWhileSceneLoading::UpdateBuildingActive() {
    const SceneTransitionModel& scenes = *Models().sceneTransitionModel;
    const bool visible = !scenes.IsSceneTransition() && scenes.CurrentSceneIndex() == scenes.DefaultSceneIndex();
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer) renderer->SetEnabled(visible);
    if (physicsCondition) physicsCondition->SetSleeping(!visible);
}

} // namespace Tolvan
