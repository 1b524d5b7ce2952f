/*
 * Shoots projectiles in flight and where they land: first an arrow, then three kinds of bolt.
 * TourShooting stands the player at the first place on the map, hides the interface and fires
 * everything through Launch, which turns offsets from the eyes into a start and a direction in the
 * world. The length of each Stage::Run decides how far a projectile has got when its picture is
 * taken, so speeds and waits have to be changed together.
 */
#include "content/island/places.h"
#include "content/player/projectiles.h"
#include "engine/core/scene_tree.h"
#include "engine/render/terrain.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/aim/raycast_manager.h"
#include "kits/character/projectiles.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

const Node& Eyes() {
    return SceneTree::Instance().Top().FindBelow<RaycastManager>()->GetNode();
}

// From `from`, in the eyes' own terms (right, up, ahead), towards `to`, in the same terms.
void Launch(std::string_view pool, Vec3 from, Vec3 to, float speed) {
    const Node& eyes = Eyes();
    // Turns the offset with the eyes, then moves it to them: with unrotated eyes at (10, 5, 10),
    // the offset (2.5, 0, 3) becomes (12.5, 5, 13).
    const auto at = [&eyes](Vec3 offset) { return eyes.Position() + eyes.Rotation() * offset; };
    const Vec3 start = at(from);
    // Only the direction of `to` counts; the projectile does not stop there. The two points must
    // differ, as a zero vector cannot be normalized.
    const Vec3 direction = glm::normalize(at(to) - start);
    LaunchProjectile(
        pool, start, LookRotation(direction),
        {.velocity = direction * speed, .impactLayers = ProjectileImpactLayers(), .originator = Models().playerGO});
}

} // namespace

void TourShooting(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Stage::SetTimeOfDay(0.45f);
    const Vec2 place = OnMap(Places::all.front().position);
    const float ground = Terrain::Active()->Data().Field().HeightAt(place);
    // Where the ground lies below seaLevel, the player stands at seaLevel instead.
    Stage::StandAt({place.x, std::max(ground, seaLevel), place.y}, Places::all.front().heading, 20);
    Stage::Run(0.2);
    Views().GetNode().SetActive(false);

    // Across the view, from the right, a little way ahead.
    Launch(ProjectilePools::arrow, {2.5f, 0, 3}, {-2.5f, 0, 3.6f}, 12);
    // At speed 12 the arrow covers about 1.2 units in this time, so from 2.5 on the right it has
    // come to about 1.3.
    Stage::Run(0.1);
    tour.Shoot(stage, "shot-arrow-flight");
    Stage::Run(1);

    // Into the sand before the feet, from over the shoulder.
    Launch(ProjectilePools::arrow, {0.3f, 0.4f, 0}, {-0.2f, -1.3f, 4.5f}, 20);
    Stage::Run(0.5);
    tour.Shoot(stage, "shot-arrow-stuck");

    for (const auto& [pool, name] :
         {std::pair{ProjectilePools::fireBolt, "fire"}, std::pair{ProjectilePools::frostBolt, "frost"},
          std::pair{ProjectilePools::stunBolt, "stun"}}) {
        Launch(pool, {0.6f, 0, 0.5f}, {-0.3f, 0, 3.5f}, 25);
        // One unit of flight at speed 25, so the bolt is still close to where it started.
        Stage::Run(0.04);
        tour.Shoot(stage, fmt::format("shot-{}-bolt", name));
        Stage::Run(0.6);
        Launch(pool, {0, 0, 0.5f}, {0, -1.6f, 4}, 25);
        // Up to 8.75 units of path, about 3.6 of them downwards, which brings the bolt to level
        // ground before the feet.
        Stage::Run(0.35);
        tour.Shoot(stage, fmt::format("shot-{}-bolt-burst", name));
        Stage::Run(1.5);
    }
}

} // namespace Tolvan
