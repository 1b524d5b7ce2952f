#include "content/dungeons/dungeons.h"

#include "content/dungeons/mine_plan.h"
#include "content/scenes/scene_indices.h"

namespace Tolvan {

void DefineDungeons(Scenes& scenes, const Island& island) {
    scenes.Define(SceneIndex::Mine, {"Mine", [&island](SceneLoad& load) { return BuildMine(load, island); }});
}

// Each at an hour of the night, whose blue the torches and the glowing things stand out against.
std::vector<DungeonLightData> DungeonLights() {
    return {{SceneIndex::Mine, 0}};
}

std::vector<DungeonArrival> DungeonArrivals() {
    const auto at = [](Vec3 origin, Vec2 cells, float heading) {
        return Transform{origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell, FromEuler({0, heading, 0})};
    };
    return {{SceneIndex::Mine, at(MinePlan::origin, MinePlan::arrival, 0)}};
}

} // namespace Tolvan
