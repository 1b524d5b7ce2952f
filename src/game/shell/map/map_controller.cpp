/*
 * Feeds the player's position to the map model at intervals, once the scene, transition and player
 * tests have let the frame through.
 */
#include "game/shell/map/map_controller.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/shell/map/map_model.h"
#include "game/world/scenes/scene_transition_model.h"

namespace Tolvan {

void MapController::Enabled() {
    playerTransform = Models().playerGO;
}

void MapController::Frame() {
    const SceneTransitionModel& scenes = *Models().sceneTransitionModel;
    if (scenes.IsSceneTransition() || scenes.CurrentSceneIndex() != scenes.DefaultSceneIndex()) return;
    if (!playerTransform) return;
    MapModel& map = *Models().mapModel;
    // Game time stands still while paused, so nothing is explored then.
    const auto now = static_cast<float>(Time::Now());
    // With the default interval of 3 and a check at 10, a frame at 13 is still skipped and the
    // next later one checks.
    if (now - lastCheckTime <= map.CheckOpenCellsInterval()) return;
    const Vec3 position = playerTransform->Position();
    map.CheckNewOpenCells(position.x, position.z);
    lastCheckTime = now;
}

} // namespace Tolvan
