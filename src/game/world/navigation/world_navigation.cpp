#include "game/world/navigation/world_navigation.h"

#include "engine/core/node.h"
#include "engine/navigation/navigation.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"
#include "game/world/building/building_model.h"
#include "game/world/scenes/scene_transition_model.h"

namespace Tolvan {

NavigationSettings WorldNavigationSettings() {
    NavigationSettings settings;
    settings.walkable = {Layer::Ground, Layer::Water};
    settings.obstacles = {Layer::Default, Layer::Barrier};
    // The island's ground, with all that stands on it, is slower to build than a floor: smaller tiles keep the frame
    // that builds one short, and more of them reach as far, so that a creature that comes out 40 m away has ground.
    settings.tileCells = 30;
    settings.tilesAround = 3;
    return settings;
}

void NavigationFollower::Enabled() {
    listening.Add(Models().sceneTransitionModel->OnSceneTransitionFinished, this, &NavigationFollower::SceneLoaded);
    // What is built or torn down changes where creatures can walk.
    if (BuildingModel* building = Models().buildingModel.Get())
        listening.Add(building->OnStructureChanged, this, [](const Bounds& region) { RebuildNavigation(region); });
}

// While a scene loads its ground is not all there, and a tile built then would stay empty.
void NavigationFollower::Frame() {
    if (Models().sceneTransitionModel->IsSceneTransition()) return;
    if (const Node* player = Models().playerGO.Get()) Navigation::Instance().Follow(player->Position());
}

// What was built before belongs to the scene that is gone.
void NavigationFollower::SceneLoaded() {
    constexpr float everywhere = 1e6f;
    Navigation::Instance().Rebuild({Vec3{-everywhere}, Vec3{everywhere}});
}

void RebuildNavigation(const Bounds& region) {
    Navigation::Instance().Rebuild(region);
}

} // namespace Tolvan
