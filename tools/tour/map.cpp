#include "content/island/places.h"
#include "content/island/trails.h"
#include "engine/render/terrain.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/guidance/world_targets.h"
#include "game/guidance/world_targets_controller.h"
#include "game/shell/map/map_model.h"
#include "game/shell/map/map_view.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

Vec3 GroundAt(Vec2 place) {
    return {place.x, Terrain::Active()->Data().Field().HeightAt(place), place.y};
}

float HeadingTowards(Vec3 from, Vec3 to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

void ShootMap(const Tour& tour, Stage& stage, const std::string& name) {
    Views().Show(ViewConfigID::Map);
    Stage::Run(0.3);
    tour.Shoot(stage, name);
    Views().Hide(Views().ActiveViews(ViewConfigID::Map).front());
    Stage::Run(0.1);
}

// Uncovers the map along the way from the start to the middle of the island and on to the mine, as a walk would.
void WalkAcross() {
    MapModel& map = *Models().mapModel;
    for (const auto& [from, to] : {std::pair{Places::start, Places::mid}, std::pair{Places::mid, Places::mine}})
        for (const Vec2 point : Route(from, to)) map.CheckNewOpenCells(point.x, point.y);
    Stage::StandAt(GroundAt(OnMap(Places::mine.position)), 200);
}

// The nearest palm pointed out: once ahead of the player, and then held at the edge with its arrow as the player
// turns away from it.
void ShootPointers(const Tour& tour, Stage& stage, const std::string& suffix) {
    const Vec3 spot = GroundAt(OnMap(Places::start.position) + Vec2{-4, 10});
    Stage::StandAt(spot, 0);
    Models().worldTargetsModel->ShowTarget(WorldTargetType::Palm);
    Stage::Run(1.2);
    const WorldTarget* palm = SceneTree::Instance().Top().FindBelow<WorldTargetsController>()->CurrentTarget();
    if (!palm) return;
    // Back from it, so that it floats over its crown in the middle of the picture.
    const Vec3 at = palm->GetNode().Position();
    const Vec3 back = GroundAt(OnMap(at) + glm::normalize(OnMap(spot - at) + Vec2{0.01f, 0}) * 16.0f);
    const float heading = HeadingTowards(back, at);
    for (const auto& [turn, name] :
         {std::pair{-15.0f, "ahead"}, std::pair{110.0f, "edge"}, std::pair{200.0f, "behind"}}) {
        Stage::StandAt(back, heading + turn, -6);
        Stage::Run(0.3);
        tour.Shoot(stage, fmt::format("map-pointer-{}-{}", name, suffix));
    }
    Models().worldTargetsModel->HideTarget();
}

} // namespace

void TourMap(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) {
        Models().mapModel->data.openCellsData.assign(400, false);
        Stage::StandAt(GroundAt(OnMap(Places::start.position)), Places::start.heading);
        Stage::Run(3.5);
        ShootMap(tour, stage, "map-fresh-" + suffix);
        ShootPointers(tour, stage, suffix);
        WalkAcross();
        Models().worldTargetsModel->ShowTarget(WorldTargetType::Stone);
        Stage::Run(1.2);
        ShootMap(tour, stage, "map-walked-" + suffix);
        Models().worldTargetsModel->HideTarget();
        // The whole island, as a player who has been everywhere sees it.
        Models().mapModel->data.openCellsData.assign(400, true);
        ShootMap(tour, stage, "map-explored-" + suffix);
    });
}

} // namespace Tolvan
