/*
 * Finds a scene's default exit point, with one shared fallback, and passes changes of transition
 * progress on to listeners.
 */
#include "game/world/scenes/scene_transition_model.h"

#include "engine/core/log.h"

namespace Tolvan {

Node* SceneTransitionModel::GetSceneDefaultExitPoint(int sceneIndex) const {
    if (const auto entry = sceneDefaultExitPoints.find(sceneIndex); entry != sceneDefaultExitPoints.end())
        return entry->second.Get();
    Log::Error("Error: Can't find default position for scene with index {}", sceneIndex);
    return defaultSceneDefaultExitPoint.Get();
}

void SceneTransitionModel::SetSceneTransitionProgress(float value) {
    sceneTransitionProgress = value;
    // Raised on every call, even for an unchanged value, and after the store, so that listeners
    // read the new progress.
    OnSceneTransitionProgressChanged.Raise();
}

} // namespace Tolvan
