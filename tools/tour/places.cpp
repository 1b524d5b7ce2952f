#include "content/island/places.h"

#include "engine/render/terrain.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

struct View {
    std::string_view name;
    Vec2 place;
    float heading;
    float pitch = 0;
};

constexpr std::array views{
    View{"path-to-mid", {433, 225}, 5},      View{"path-to-mine", {396, 474}, 25, -8},
    View{"path-to-swamp", {240, 483}, 295},  View{"path-in-jungle", {826, 470}, 335, -4},
    View{"path-to-temple", {510, 765}, 290}, View{"gorge", {880, 612}, 170, 12},
};

constexpr std::array<std::pair<std::string_view, float>, 4> timesOfDay{
    {{"dawn", 0.265f}, {"noon", 0.5f}, {"dusk", 0.735f}, {"night", 0.95f}}};

void StandOnGround(Vec2 place, float heading, float pitch) {
    Stage::StandAt({place.x, Terrain::Active()->Data().Field().HeightAt(place), place.y}, heading, pitch);
    // For what follows the player to catch up.
    Stage::Run(0.1);
}

} // namespace

void TourPlaces(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    for (const Place& place : Places::all) {
        // With the sun behind the viewer.
        Stage::SetTimeOfDay(place.heading > 45 && place.heading < 180 ? 0.58f : 0.4f);
        StandOnGround(OnMap(place.position), place.heading, -8);
        tour.Shoot(stage, fmt::format("place-{}", place.name));
    }
    for (const auto& [name, place, heading, pitch] : views) {
        StandOnGround(place, heading, pitch);
        tour.Shoot(stage, name);
    }
    Stage::StandAt({560, 130, -20}, 345, 20);
    tour.Shoot(stage, "island-from-the-air");

    StandOnGround(OnMap(Places::start.position), Places::start.heading, 0);
    for (const auto& [name, time] : timesOfDay) {
        Stage::SetTimeOfDay(time);
        tour.Shoot(stage, fmt::format("beach-{}", name));
    }
}

} // namespace Tolvan
