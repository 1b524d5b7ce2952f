/*
 * Saves to one slot from two triggers, a timer tested each frame and the start of a scene
 * transition. Both go through TrySave, which restarts the timer.
 */
#include "game/world/scenes/time_auto_save.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/world/scenes/scene_transition_model.h"
#include "kits/saving/save_system.h"

#include <algorithm>

namespace Tolvan {

void TimeAutoSave::Enabled() {
    subscriptions.Add(Models().sceneTransitionModel->OnSceneTransitionStarted, this, &TimeAutoSave::SaveIfLeavingScene);
}

void TimeAutoSave::Frame() {
    if (Time::RealNow() - lastSaveTime > timeBetweenSaves) TrySave();
}

void TimeAutoSave::SaveIfLeavingScene() {
    const SceneTransitionModel& transition = *Models().sceneTransitionModel;
    // Equal indices, as at start-up, mean that no scene is being left.
    if (transition.LoadingSceneIndex() != transition.PreviousSceneIndex()) TrySave();
}

void TimeAutoSave::TrySave() {
    const std::optional<int> scene = Scenes::Instance().CurrentIndex();
    const bool forbidden = scene && std::ranges::count(dontSaveInScenes, *scene) > 0;
    if (IsEnabled() && !forbidden) SaveSystem::Instance().SaveToSlot(saveSlotNumber);
    // Reset even when the save was refused, so a forbidden scene is tested again after a full
    // interval and not on every frame.
    lastSaveTime = Time::RealNow();
}

} // namespace Tolvan
