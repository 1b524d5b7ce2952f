#include "content/building/pieces.h"
#include "content/island/places.h"
#include "engine/core/scene_tree.h"
#include "engine/render/terrain.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/world/building/building_health.h"
#include "game/world/building/building_model.h"
#include "kits/inventory/item_register.h"
#include "tour/tour.h"

namespace Tolvan {
namespace {

Builder& TheBuilder() {
    return *Models().buildingModel->builder;
}

Vec3 GroundAt(Vec2 place) {
    return {place.x, Terrain::Active()->Data().Field().HeightAt(place), place.y};
}

// Whether a foundation may stand at each of the places, as the builder sees it from straight above.
bool Buildable(std::initializer_list<Vec2> places) {
    Builder& builder = TheBuilder();
    builder.SetMode(BuildMode::None);
    builder.Select(builder.FindTemplate("Foundation"));
    builder.SetMode(BuildMode::Placement);
    bool clear = true;
    for (const Vec2 place : places) {
        builder.Aim(GroundAt(place) + Axis::up * 6.0f, -Axis::up);
        clear = clear && builder.IsPreviewValid();
    }
    builder.SetMode(BuildMode::None);
    return clear;
}

// Two cells: one of two storeys under a roof, with a door, windows and a railing above; the other under gables,
// with the stairs up to the first's upper floor, and a floor beyond.
BuildingPiece& BuildHut(Vec3 at) {
    Builder& builder = TheBuilder();
    using Building::cell;
    using Building::foundationTop;
    using Building::storey;
    const float half = cell / 2;
    const auto put = [&](std::string_view name, Vec3 offset, float heading = 0) -> BuildingPiece& {
        return builder.MakePiece(*builder.FindTemplate(name), at + offset, FromEuler({0, heading, 0}));
    };
    const float floor = foundationTop;
    const float upper = foundationTop + storey;
    put("Foundation", {0, 0, 0});
    put("Foundation", {cell, 0, 0});
    put("Wall Door", {0, floor, -half});
    BuildingPiece& back = put("Wall", {0, floor, half}, 180);
    put("Wall Window", {-half, floor, 0}, 90);
    put("Wall", {half, floor, 0}, -90);
    put("Ceiling", {0, upper, 0});
    put("Wall Window", {0, upper, half}, 180);
    put("Wall", {-half, upper, 0}, 90);
    put("Wall", {half, upper, 0}, -90);
    put("Railing", {0, upper, -half});
    put("Roof", {0, upper + storey, 0});
    put("Stairs", {cell, floor, 0}, -90);
    put("Sloped Wall Left", {cell + half, floor, 0}, -90);
    put("Sloped Wall Right", {cell, floor, half}, 180);
    put("Floor", {cell, floor, -cell});
    put("Chest", {cell + 0.6f, floor, half - 0.6f}, 200);
    return back;
}

// The middle of a clear place near the start with room for the cells given, or the start itself.
Vec3 FindSite(std::initializer_list<Vec2> cells) {
    const Vec2 start = OnMap(Places::start.position);
    for (int ring = 1; ring <= 6; ++ring) {
        const float angle = glm::radians(40.0f * static_cast<float>(ring));
        const Vec2 candidate = start + Vec2{std::sin(angle), std::cos(angle)} * (7.0f * static_cast<float>(ring));
        bool clear = true;
        for (const Vec2 cell : cells) clear = clear && Buildable({candidate + cell});
        if (clear) return GroundAt(candidate);
    }
    return GroundAt(start);
}

// A cell of two storeys on a porch: the door in front, to the south, windows west and north, a railing round the
// upper floor to the west, the stairs up the east side, a roof with gables over it all; a chest and a workbench
// upstairs.
void BuildFurnishedHut(Vec3 at) {
    Builder& builder = TheBuilder();
    using Building::cell;
    using Building::foundationTop;
    using Building::storey;
    const float half = cell / 2;
    const auto put = [&](std::string_view name, Vec3 offset, float heading = 0) -> BuildingPiece& {
        return builder.MakePiece(*builder.FindTemplate(name), at + offset, FromEuler({0, heading, 0}));
    };
    const float floor = foundationTop;
    const float upper = foundationTop + storey;
    put("Foundation", {0, 0, 0});
    put("Foundation", {0, 0, -cell});
    put("Wall Door", {0, floor, -half});
    put("Wall Window", {-half, floor, 0}, 90);
    put("Wall", {0, floor, half}, 180);
    put("Wall", {half, floor, 0}, -90);
    put("Ceiling", {0, upper, 0});
    put("Wall", {0, upper, -half});
    put("Wall Window", {0, upper, half}, 180);
    put("Railing", {-half, upper, 0}, 90);
    put("Roof", {0, upper + storey, 0});
    put("Stairs", {cell, floor, 0}, -90);
    put("Chest", {-0.5f, upper, 0.8f}, 180);
    put("Workbench", {0.6f, upper, 0.9f}, 180);
}

} // namespace

void TourHut(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Stage::SetTimeOfDay(0.4f);
    const Vec3 at = FindSite({{0, 0}, {0, -3}, {3, 0}, {0, 3}, {-3, 0}});
    BuildFurnishedHut(at);
    Views().GetNode().SetActive(false);
    const auto shoot = [&](Vec3 feet, float heading, float pitch, std::string_view name) {
        Stage::StandAt(feet, heading, pitch);
        Stage::Run(1);
        tour.Shoot(stage, name);
    };
    shoot(at + Vec3{9, 0, -13}, -35, -6, "hut-day");
    shoot(at + Vec3{-11, 0, -9}, 50, -8, "hut-day-west");
    // Where its simpler forms stand in.
    shoot(at + Vec3{18, 0, -26}, -35, -3, "hut-at-30m");
    shoot(at + Vec3{35, 0, -50}, -35, -2, "hut-at-60m");
    Stage::SetTimeOfDay(0.74f);
    shoot(at + Vec3{9, 0, -13}, -35, -6, "hut-dusk");
    Stage::SetTimeOfDay(0.45f);
    shoot(at + Vec3{0, 0.4f, -5.5f}, 0, 6, "hut-door-shut");
    shoot(at + Vec3{0.3f, 0.4f, -2.4f}, 0, 10, "hut-door-open");
    shoot(at + Vec3{1.0f, 0.4f, 1.0f}, -140, 8, "hut-inside");
    shoot(at + Vec3{1.0f, 3.4f, -1.0f}, -20, 14, "hut-upper-floor");
}

void TourBuilding(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Stage::SetTimeOfDay(0.4f);
    const Vec2 start = OnMap(Places::start.position);
    Vec2 site = start;
    for (int ring = 1; ring <= 6; ++ring) {
        const float angle = glm::radians(40.0f * static_cast<float>(ring));
        const Vec2 candidate = start + Vec2{std::sin(angle), std::cos(angle)} * (7.0f * static_cast<float>(ring));
        if (Buildable({candidate, candidate + Vec2{3, 0}, candidate + Vec2{3, -3}, candidate + Vec2{0, -6}})) {
            site = candidate;
            break;
        }
    }
    const Vec3 at = GroundAt(site);
    BuildingPiece& side = BuildHut(at);
    Stage::Run(0.3);
    Views().GetNode().SetActive(false);
    Stage::StandAt(at + Vec3{-2, 0, -12}, 10, -4);
    Stage::Run(0.2);
    tour.Shoot(stage, "building-hut");

    // A wall that has taken two blows, aimed at from within reach.
    Views().GetNode().SetActive(true);
    side.GetNode().Get<BuildingDamageble>()->DoDamage({.damage = 55});
    Stage::StandAt(side.GetNode().Position() + Vec3{0.3f, 0, 2.4f}, 180, -12);
    Stage::Run(0.3);
    tour.Shoot(stage, "building-health-panel");

    // The preview, where it may stand and where it may not.
    Views().GetNode().SetActive(true);
    Inventory& bag = *Models().playerGO->FindBelow<Inventory>();
    bag.MainItemCollection().AddItem(Item(*ItemRegister::Instance().Find("Foundation")), 1);
    Models().buildingModel->InitBuilding(
        ItemInfo::Of(bag.MainItemCollection(), bag.MainItemCollection().Stacks().size() - 1));
    Stage::StandAt(at + Vec3{0, 0, -9}, 0, 20);
    Stage::Run(0.2);
    tour.Shoot(stage, TheBuilder().IsPreviewValid() ? "building-preview-green" : "building-preview-red");
    // Against the wall, into which it would sink.
    Stage::StandAt(at + Vec3{-0.8f, 0, -4.5f}, 0, -4);
    Stage::Run(0.2);
    tour.Shoot(stage, TheBuilder().IsPreviewValid() ? "building-preview-green-again" : "building-preview-red");
}

} // namespace Tolvan
