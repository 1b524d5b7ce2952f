/*
 * Photographs the listed creatures standing, running and attacking, each near a place given in its
 * row. ShootKind finds dry ground, builds the body once to measure it and once more to pose it,
 * and sets the viewer back far enough to frame it. The poses come from the animator's parameters
 * alone, so the stage has to run between setting one and taking the picture. The views are
 * switched off beforehand to keep them out of the pictures.
 */
#include "content/creatures/creature_models.h"
#include "content/island/places.h"
#include "engine/animation/jointed_animator.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/collider.h"
#include "engine/render/terrain.h"
#include "game/framework/views/views_system.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// One creature to picture; the name goes into the picture's name. The home is held by reference,
// and as the table is constexpr it must refer to an object of static storage.
struct Sitting {
    TargetID kind;
    std::string_view name;
    const Place& home;
};

constexpr std::array sittings{
    Sitting{TargetID::Rabbit, "Rabbit", Places::start},
    Sitting{TargetID::Crab, "Crab", Places::start},
    Sitting{TargetID::Turtle, "Turtle", Places::start},
    Sitting{TargetID::Boar, "Boar", Places::mid},
    Sitting{TargetID::BoarGiant, "BoarGiant", Places::mid},
    Sitting{TargetID::Wolf, "Wolf", Places::mid},
    Sitting{TargetID::WolfGiant, "WolfGiant", Places::mid},
    Sitting{TargetID::CrabGiant, "CrabGiant", Places::ship},
    Sitting{TargetID::CrabBoss, "CrabBoss", Places::ship},
    Sitting{TargetID::TurtleGiant, "TurtleGiant", Places::ship},
    Sitting{TargetID::Crocodile, "Crocodile", Places::swamp},
    Sitting{TargetID::GoblinSimple, "GoblinSimple", Places::swamp},
    Sitting{TargetID::GoblinFighter, "GoblinFighter", Places::swamp},
    Sitting{TargetID::GoblinWarrior, "GoblinWarrior", Places::swamp},
    Sitting{TargetID::GoblinArcher, "GoblinArcher", Places::swamp},
    Sitting{TargetID::GoblinMage, "GoblinMage", Places::swamp},
    Sitting{TargetID::GoblinShaman, "GoblinShaman", Places::swamp},
    Sitting{TargetID::SkeletonSimple, "SkeletonSimple", Places::mine},
    Sitting{TargetID::SkeletonFighter, "SkeletonFighter", Places::mine},
    Sitting{TargetID::SkeletonMiner, "SkeletonMiner", Places::mine},
    Sitting{TargetID::Crawler, "Crawler", Places::mine},
    Sitting{TargetID::CrawlerSpitter, "CrawlerSpitter", Places::mine},
    Sitting{TargetID::SkeletonWarrior, "SkeletonWarrior", Places::temple},
    Sitting{TargetID::SkeletonArcher, "SkeletonArcher", Places::temple},
    Sitting{TargetID::SkeletonMage, "SkeletonMage", Places::temple},
    Sitting{TargetID::Panther, "Panther", Places::bridge},
    Sitting{TargetID::Troll, "Troll", Places::bridge},
};

constexpr float eyeHeight = 1.6f;

float GroundAt(Vec2 place) {
    return Terrain::Active()->Data().Field().HeightAt(place);
}

// Out in front of the place's best view, on dry ground.
Vec3 SpotNear(const Place& home) {
    // Heading 0 points along +z and heading 90 along +x, hence the sine for x and the cosine for
    // the map's second axis.
    const float heading = glm::radians(home.heading);
    const Vec2 ahead{std::sin(heading), std::cos(heading)};
    // Tries 6, 9, 12 and so on up to 57, and takes the first spot more than 0.3 above the sea.
    for (float distance = 6; distance < 60; distance += 3) {
        const Vec2 place = OnMap(home.position) + ahead * distance;
        if (GroundAt(place) > seaLevel + 0.3f) return {place.x, GroundAt(place), place.y};
    }
    // With no dry spot on the whole line, the place itself has to do.
    return home.position;
}

// Both references are good only until ShootKind destroys the node.
struct Posed {
    Node& node;
    Animator& animator;
};

// Shared by every picture of the tour, as the game shares them.
CreatureMeshes& Meshes() {
    static CreatureMeshes meshes;
    return meshes;
}

// Side on to the viewer and a little towards it, which is how its outline reads best.
Posed Pose(TargetID kind, Vec3 at, float viewHeading) {
    // Kept inactive until the body, the animator and its controller are in place, so that it never
    // runs half built. A turn of 180 from the view heading would face the viewer; 235 is 55
    // degrees past that.
    Node& node = SceneTree::Instance().Top().AddInactiveChild("Posed creature");
    node.SetPosition(at);
    node.SetRotation(FromEuler({0, viewHeading + 235, 0}));
    const CreatureBody body = BuildCreatureBody(kind, node, Meshes());
    auto& animator = node.Add<Animator>();
    animator.controller = CreatureController(kind);
    node.SetActive(true);
    return {node, animator};
}

void ShootKind(const Tour& tour, Stage& stage, const Sitting& sitting) {
    const Vec3 at = SpotNear(sitting.home);
    // How tall and how long it is, from its hit boxes.
    const auto [height, span] = [&] {
        // The probe is never activated, so it can't get into a picture.
        Node& probe = SceneTree::Instance().Top().AddInactiveChild("Measure");
        const CreatureBody body = BuildCreatureBody(sitting.kind, probe, Meshes());
        float longest = 0;
        for (const Ref<Node>& box : body.hitBoxes) {
            const Vec3 size = box->Get<BoxCollider>()->size;
            // The longest single side over all the boxes, not their sum; their height plays no
            // part.
            longest = std::max({longest, size.x, size.z});
        }
        // The height comes from the head pivot rather than from the boxes.
        const float top = body.headPivot->LocalPosition().y - 0.3f;
        probe.Destroy();
        return std::pair{top, longest};
    }();
    // The larger need wins: with height 1 and span 2 it is 1.6 * 1.7 + 1 = 3.72. The smallest
    // creatures would bring the viewer too near, so it stops at 1.5.
    const float distance = std::max(1.5f, std::max(height, span * 0.8f) * 1.7f + 1.0f);
    const float viewHeading = sitting.home.heading + 30;
    const Vec2 from =
        OnMap(at) - Vec2{std::sin(glm::radians(viewHeading)), std::cos(glm::radians(viewHeading))} * distance;
    // Where the ground dips below the sea, the viewer stands at sea level instead of under water.
    const float feet = std::max(GroundAt(from), seaLevel);
    // Aims at half the creature's height; a positive pitch looks down. On level ground, with
    // height 1 and distance 2.7, the eye is 1.1 above the aim, which gives about 22 degrees.
    const float pitch = glm::degrees(std::atan2(feet + eyeHeight - (at.y + height * 0.5f), distance));
    Stage::StandAt({from.x, feet, from.y}, viewHeading, pitch);

    const Posed posed = Pose(sitting.kind, at, viewHeading);
    Stage::Run(0.6);
    tour.Shoot(stage, fmt::format("creature-{}-stand", sitting.name));
    posed.animator.SetFloat("Speed", Gait(sitting.kind).runSpeed);
    Stage::Run(0.55);
    tour.Shoot(stage, fmt::format("creature-{}-run", sitting.name));
    // Back to standing, with time for the run to fade, so that the attack doesn't start out of a
    // stride.
    posed.animator.SetFloat("Speed", 0);
    Stage::Run(0.4);
    posed.animator.SetTrigger("Attack");
    // Caught at the top of the wind-up, as the blow is about to fall.
    Stage::Run(sitting.kind == TargetID::Troll ? 0.62 : 0.4);
    tour.Shoot(stage, fmt::format("creature-{}-attack", sitting.name));
    // Creatures with the same home get the same spot, so this one must be gone before the next is
    // posed.
    posed.node.Destroy();
    Stage::Run(0.05);
}

} // namespace

void TourCreatures(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Views().GetNode().SetActive(false);
    Stage::SetTimeOfDay(0.45f);
    for (const Sitting& sitting : sittings) ShootKind(tour, stage, sitting);
}

} // namespace Tolvan
