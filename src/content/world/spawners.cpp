/*
 * Adds the mining, pickup and item dropper models to the main scene, then a node of its own in the
 * world for FishSwimming, and last defines the fishes and the enemies through their own functions.
 */
#include "content/world/spawners.h"

#include "content/creatures/enemies.h"
#include "content/world/fish.h"
#include "game/world/fish/fish.h"
#include "game/world/spawners/destroyable_items_droper.h"
#include "game/world/spawners/mineable_resources.h"
#include "game/world/spawners/pickup_spawner.h"

namespace Tolvan {

void AddSpawners(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::miningResourcesModel, "MiningResourcesModel");
    scene.AddModel(&ModelsHolder::pickupSpawnersModel, "PickupSpawnersModel");
    scene.AddModel(&ModelsHolder::destroyableItemsDroperModel, "DestroyableItemsDroperModel");
    scene.world.AddChild("FishSwimming").Add<FishSwimming>();
    DefineFishes();
    DefineEnemies();
}

} // namespace Tolvan
