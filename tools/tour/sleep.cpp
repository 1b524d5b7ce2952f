/*
 * Builds a small hut and shoots a night in it: the room, the cursor on the bed, the fade and the
 * morning, and then the sleep window in every shape and language. BuildHut uses Buildable to find
 * a site and makes the pieces through the building model's one builder. FaceTheBed then puts the
 * player where the cursor offers the bed, which has to happen before InteractionTap can open the
 * sleep window.
 */
#include "content/building/pieces.h"
#include "content/island/places.h"
#include "engine/render/terrain.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/cursors/interaction_cursors_model.h"
#include "game/world/building/building_model.h"
#include "game/world/sleep/sleep_view.h"
#include "tour/tour.h"

namespace Tolvan {
namespace {

Builder& TheBuilder() {
    return *Models().buildingModel->builder;
}

// The map's second coordinate becomes z, and the terrain's height fills y.
Vec3 GroundAt(Vec2 place) {
    return {place.x, Terrain::Active()->Data().Field().HeightAt(place), place.y};
}

// Lets the builder's own preview judge the place: a foundation is aimed straight down from 6 units
// above the ground. The answer is read while placement is still on, and the mode then goes back to
// None, so that no preview is left in the pictures.
bool Buildable(Vec2 place) {
    Builder& builder = TheBuilder();
    builder.SetMode(BuildMode::None);
    builder.Select(builder.FindTemplate("Foundation"));
    builder.SetMode(BuildMode::Placement);
    builder.Aim(GroundAt(place) + Axis::up * 6.0f, -Axis::up);
    const bool clear = builder.IsPreviewValid();
    builder.SetMode(BuildMode::None);
    return clear;
}

struct Hut {
    // The centre of the foundation's top in world space; the viewpoints inside the hut are offsets
    // from it.
    Vec3 floor;
    Ref<BuildingPiece> bed;
};

// One cell under a roof, with a door to the south and a window to the west; the bed along the north wall, and the
// sleeping bag beside the east one.
Hut BuildHut() {
    const Vec2 start = OnMap(Places::start.position);
    Vec2 site = start;
    // Tries a spiral of six sites, each 7 units farther out and 40 degrees further round than the
    // last. Ring 1 lies 7 units off at 40 degrees, about (4.5, 5.4) from the start, and ring 6
    // lies 42 units off. The first buildable one wins; if none is, the hut stands at the start
    // itself.
    for (int ring = 1; ring <= 6; ++ring) {
        const float angle = glm::radians(40.0f * static_cast<float>(ring));
        const Vec2 candidate = start + Vec2{std::sin(angle), std::cos(angle)} * (7.0f * static_cast<float>(ring));
        if (Buildable(candidate)) {
            site = candidate;
            break;
        }
    }
    const Vec3 at = GroundAt(site);
    Builder& builder = TheBuilder();
    using Building::cell;
    using Building::foundationTop;
    using Building::storey;
    const float half = cell / 2;
    // Offsets count from the ground at the middle of the cell. The piece is made right there,
    // without the preview's check.
    const auto put = [&](std::string_view name, Vec3 offset, float heading = 0) -> BuildingPiece& {
        return builder.MakePiece(*builder.FindTemplate(name), at + offset, FromEuler({0, heading, 0}));
    };
    put("Foundation", {0, 0, 0});
    // The walls stand half a cell out from the middle, each turned so that its forward direction
    // points inwards.
    put("Wall Door", {0, foundationTop, -half});
    put("Wall", {0, foundationTop, half}, 180);
    put("Wall Window", {-half, foundationTop, 0}, 90);
    put("Wall", {half, foundationTop, 0}, -90);
    put("Roof", {0, foundationTop + storey, 0});
    Hut hut{at + Axis::up * foundationTop, {}};
    hut.bed = put("Bed", {-0.3f, foundationTop, half - 0.7f}, 90);
    put("Sleeping Bag", {half - 0.55f, foundationTop, -0.3f});
    return hut;
}

// Inside by the door, looking at the bed, which the cursor then offers.
void FaceTheBed(const Hut& hut) {
    Stage::StandAt(hut.floor + Vec3{0.6f, 0, -1.1f}, -20, 24);
    // The cursor needs these frames to find the bed; a tap acts on what it offers.
    Stage::Run(0.4);
}

void ShootRoom(const Tour& tour, Stage& stage) {
    const Hut hut = BuildHut();
    Stage::SetTimeOfDay(0.92f);
    Views().GetNode().SetActive(false);
    // From the corner by the door and the window, both against the far walls.
    Stage::StandAt(hut.floor + Vec3{-1.15f, 0, -1.15f}, 45, 28);
    Stage::Run(0.4);
    tour.Shoot(stage, "sleep-hut-at-night");
    // The interface was off for the picture of the room, and the cursor needs it back.
    Views().GetNode().SetActive(true);
    FaceTheBed(hut);
    tour.Shoot(stage, "sleep-cursor");

    // Into the fade, and at its darkest.
    Models().interactionCursorsModel->InteractionTap();
    Stage::Run(0.3);
    // The tap must have opened the sleep view by now. The cast to a reference throws if the front
    // view is of another type.
    dynamic_cast<const SleepView&>(*Views().ActiveViews(ViewConfigID::Sleep).front()).MorningClick();
    Stage::Run(0.2);
    tour.Shoot(stage, "sleep-fading");
    Stage::Run(0.5);
    tour.Shoot(stage, "sleep-morning");
}

} // namespace

void TourSleep(const Tour& tour) {
    {
        // The block ends this stage before the next ones are made.
        Stage stage;
        Stage::RunUntilControl();
        ShootRoom(tour, stage);
    }
    Tour::InEveryShapeAndLanguage([&tour](Stage& stage, const std::string& suffix) {
        // The languages of one shape share a stage, so the first builds the hut and opens the
        // window, and the rest find it open and only shoot it. Without the check, each language
        // would build another hut.
        if (!Views().IsShow(ViewConfigID::Sleep)) {
            Stage::SetTimeOfDay(0.92f);
            FaceTheBed(BuildHut());
            Models().interactionCursorsModel->InteractionTap();
            Stage::Run(0.4);
        }
        tour.Shoot(stage, "sleep-window-" + suffix);
    });
}

} // namespace Tolvan
