/*
 * Photographs what happens to a palm, a berry bush and a boulder when the player gathers from
 * them. Each is found by its node's name, framed from the same side, shot untouched, then mined
 * out or picked and shot again once the scene has run on a little. All the pictures share one
 * stage, so each shows the scene as the steps before it left it. The views are switched off before
 * the first picture and stay off.
 */
#include "content/island/places.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/render/terrain.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/world/spawners/mineable_resources.h"
#include "game/world/spawners/pickup_spawner.h"
#include "tour/tour.h"

namespace Tolvan {
namespace {

// The one of its kind nearest to the start.
template <class T>
T& NearestToStart(std::string_view name) {
    T* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<T>& found : SceneTree::Instance().Top().FindAllBelow<T>(Search::All)) {
        // Height counts in this distance, while LookAt below works on the flat map. On a tie the
        // first one found stays. At least one node of that name must carry a T.
        const float distance = glm::distance(found->GetNode().Position(), Places::start.position);
        if (found->GetNode().name == name && distance < best) best = distance, nearest = found.Get();
    }
    return *nearest;
}

// A few metres off, from the side that the sun lights, looking a little down at it.
void LookAt(const Node& target, float distance, float pitch) {
    const Vec3 at = target.Position();
    // The offset has length one before it is scaled, so distance is measured along the map: 7 for
    // the palm gives a step of -4.2 and -5.6.
    const Vec2 from = OnMap(at) + Vec2{-0.6f, -0.8f} * distance;
    const float ground = Terrain::Active()->Data().Field().HeightAt(from);
    const Vec2 towards = OnMap(at) - from;
    // Over water the viewer stands at sea level instead of on the sea bed. With x given first, a
    // heading of 0 looks along +z; the fixed offset makes it about 37 degrees for every target.
    Stage::StandAt({from.x, std::max(ground, seaLevel), from.y}, glm::degrees(std::atan2(towards.x, towards.y)), pitch);
    Stage::Run(0.1);
}

// Strikes until nothing is left, with no scene time between the blows, so whatever follows the
// last one begins when the caller next runs the stage.
void MineOut(MineableResources& node) {
    while (node.Amaunt() > 0) node.ToolUse(1, node.GetNode().Position() + Axis::up);
}

} // namespace

void TourGathering(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Views().GetNode().SetActive(false);
    Stage::SetTimeOfDay(0.42f);

    auto& palm = NearestToStart<MineableResources>("Palm");
    LookAt(palm.GetNode(), 7, 5);
    tour.Shoot(stage, "gathering-palm");
    MineOut(palm);
    // The first wait catches the palm on its way down; the stump is shot 7.2 after the last blow.
    Stage::Run(1.2);
    tour.Shoot(stage, "gathering-palm-falling");
    Stage::Run(6);
    tour.Shoot(stage, "gathering-palm-stump");

    auto& berries = NearestToStart<PickupSpawner>("Berries");
    LookAt(berries.GetNode(), 3, 28);
    tour.Shoot(stage, "gathering-berries");
    berries.interactable->Interact(*Models().playerGO->FindBelow<Inventory>());
    Stage::Run(0.2);
    tour.Shoot(stage, "gathering-berries-picked");

    auto& boulder = NearestToStart<MineableResources>("Boulder");
    LookAt(boulder.GetNode(), 5, 16);
    tour.Shoot(stage, "gathering-boulder");
    MineOut(boulder);
    Stage::Run(0.3);
    tour.Shoot(stage, "gathering-boulder-mined");
}

} // namespace Tolvan
