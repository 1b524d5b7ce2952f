/*
 * Photographs the island: every named place, a list of chosen views, the whole from the air, and
 * the start beach at four times of day. All of it uses one stage with the views off. Most pictures
 * stand the viewer on the ground through one helper, and the time of day set for one group holds
 * until it is set again.
 */
#include "content/island/places.h"

#include "engine/render/terrain.h"
#include "game/framework/views/views_system.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// A place on the map, with the heading and pitch in degrees. A positive pitch looks down and a
// negative one up; left out, it is level.
struct View {
    std::string_view name;
    Vec2 place;
    float heading;
    float pitch = 0;
};

constexpr std::array views{
    View{"path-to-mid", {433, 225}, 5},
    View{"path-to-mine", {397, 474}, 25, -10},
    View{"path-to-ship", {778, 255}, 40, -3},
    View{"path-to-swamp", {203, 502}, 315, -3},
    View{"path-in-jungle", {760, 690}, 320, -4},
    View{"path-to-temple", {444, 754}, 335, -8},
    View{"meadow-pond", {444, 376}, 20, -5},
    View{"temple-pool", {392, 777}, 335, -8},
    View{"savanna", {300, 260}, 260},
    View{"gorge", {892, 560}, 0, -16},
};

// Fractions of a day, with noon at one half.
constexpr std::array<std::pair<std::string_view, float>, 4> timesOfDay{
    {{"dawn", 0.265f}, {"noon", 0.5f}, {"dusk", 0.735f}, {"night", 0.95f}}};

void StandOnGround(Vec2 place, float heading, float pitch) {
    // Where the ground lies below the sea, the viewer stands at sea level.
    const float ground = Terrain::Active()->Data().Field().HeightAt(place);
    Stage::StandAt({place.x, std::max(ground, seaLevel), place.y}, heading, pitch);
    // For what follows the player to catch up.
    Stage::Run(0.1);
}

} // namespace

void TourPlaces(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Views().GetNode().SetActive(false);
    // Headings strictly between 45 and 180 are shot at 0.58, a little after noon, and all others
    // at 0.4, before it.
    for (const Place& place : Places::all) {
        // With the sun behind the viewer.
        Stage::SetTimeOfDay(place.heading > 45 && place.heading < 180 ? 0.58f : 0.4f);
        StandOnGround(OnMap(place.position), place.heading, -7);
        tour.Shoot(stage, fmt::format("place-{}", place.name));
    }
    Stage::SetTimeOfDay(0.45f);
    for (const auto& [name, place, heading, pitch] : views) {
        StandOnGround(place, heading, pitch);
        tour.Shoot(stage, name);
    }
    // Placed directly, since the helper would put the viewer down on the ground.
    Stage::StandAt({545, 75, 0}, 345, 17);
    tour.Shoot(stage, "island-from-the-air");

    // The viewer is placed once for all four, so the pictures differ only in the time of day.
    StandOnGround(OnMap(Places::start.position), Places::start.heading, 0);
    for (const auto& [name, time] : timesOfDay) {
        Stage::SetTimeOfDay(time);
        tour.Shoot(stage, fmt::format("beach-{}", name));
    }
}

} // namespace Tolvan
