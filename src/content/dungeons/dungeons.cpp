#include "content/dungeons/dungeons.h"

#include "content/dungeons/hold_plan.h"
#include "content/dungeons/mine_plan.h"
#include "content/dungeons/temple_plan.h"
#include "content/scenes/scene_indices.h"

namespace Tolvan {

void DefineDungeons(Scenes& scenes, const Island& island) {
    scenes.Define(SceneIndex::Mine, {"Mine", [&island](SceneLoad& load) { return BuildMine(load, island); }});
    scenes.Define(SceneIndex::TempleDepths,
                  {"TempleDepths", [&island](SceneLoad& load) { return BuildTempleDepths(load, island); }});
    scenes.Define(SceneIndex::Hold, {"Hold", [&island](SceneLoad& load) { return BuildHold(load, island); }});
}

// Each at an hour of the night, whose blue the torches and the glowing things stand out against.
std::vector<DungeonLightData> DungeonLights() {
    return {{SceneIndex::Mine, 0}, {SceneIndex::TempleDepths, 0.96f}, {SceneIndex::Hold, 0.04f}};
}

std::vector<DungeonArrival> DungeonArrivals() {
    const auto at = [](Vec3 origin, Vec2 cells, float heading) {
        return Transform{origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell, FromEuler({0, heading, 0})};
    };
    return {{SceneIndex::Mine, at(MinePlan::origin, MinePlan::arrival, 0)},
            {SceneIndex::TempleDepths, at(TemplePlan::origin, TemplePlan::arrival, 0)},
            {SceneIndex::Hold, at(HoldPlan::origin, HoldPlan::arrival, 0)}};
}

} // namespace Tolvan
