#include "game/world/navigation/world_navigation.h"

#include "engine/core/node.h"
#include "engine/navigation/navigation.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

NavigationSettings WorldNavigationSettings() {
    NavigationSettings settings;
    settings.walkable = {Layer::Ground, Layer::Water};
    settings.obstacles = {Layer::Default, Layer::Barrier};
    return settings;
}

void NavigationFollower::Frame() {
    if (const Node* player = Models().playerGO.Get()) Navigation::Instance().Follow(player->Position());
}

void RebuildNavigation(const Bounds& region) {
    Navigation::Instance().Rebuild(region);
}

} // namespace Tolvan
