#include "content/world/spawners.h"

#include "game/world/spawners/mineable_resources.h"

namespace Tolvan {

void AddSpawners(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::miningResourcesModel, "MiningResourcesModel");
}

} // namespace Tolvan
