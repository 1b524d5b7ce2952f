/*
 * Photographs things the player may come across: a shoal, a barrel before and after it bursts, a
 * vase and a ship's chest, closed and open. Each is looked up as the nearest of its type to a
 * point on the map, and LookAt then places the viewer before it. A find that isn't there is
 * skipped along with its pictures.
 */
#include "content/island/places.h"
#include "content/world/fish.h"
#include "engine/render/terrain.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/loot/loot_view.h"
#include "game/world/fish/fishes_spawner.h"
#include "game/world/spawners/destroyable_items_droper.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "tour/tour.h"

namespace Tolvan {
namespace {

// Measures on the map, so height doesn't count. Of two equally near the first found is kept, and
// the result is null if none fits.
template <class T>
T* NearestTo(Vec2 place, auto&& fits) {
    T* nearest = nullptr;
    float best = 1e9f;
    for (const Ref<T>& one : SceneTree::Instance().Top().FindAllBelow<T>())
        if (const float distance = glm::distance(OnMap(one->GetNode().Position()), place);
            fits(*one) && distance < best) {
            best = distance;
            nearest = one.Get();
        }
    return nearest;
}

// A few steps back from the thing, looking down at it.
void LookAt(Vec3 thing, float heading, float back, float pitch) {
    // Steps back against the heading: with heading 0 and back 3.5 the viewer stands 3.5 less along
    // z.
    const Vec3 from = thing - FromEuler({0, heading, 0}) * Vec3{0, 0, back};
    const float ground = Terrain::Active()->Data().Field().HeightAt(OnMap(from));
    // Over water the viewer stands at sea level, not on the bed.
    Stage::StandAt({from.x, std::max(ground, seaLevel), from.z}, heading, pitch);
    Stage::Run(0.5);
}

} // namespace

void TourFinds(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Views().GetNode().SetActive(false);
    Stage::SetTimeOfDay(0.45f);

    const Vec2 start = OnMap(Places::start.position);
    Stage::Run(1.5);
    if (auto* shoal = NearestTo<FishesSpawner>(
            start, [](const FishesSpawner& one) { return one.fishPoolName == FishKinds::lagoon; })) {
        LookAt(shoal->GetNode().Position(), 150, 3.5f, 35);
        Stage::Run(1.5);
        tour.Shoot(stage, "finds-shoal-in-the-lagoon");
    }

    if (auto* barrel = NearestTo<DestroyableItemsDroper>({467, 86}, [](const auto&) { return true; })) {
        LookAt(barrel->GetNode().Position(), 300, 2.8f, 20);
        tour.Shoot(stage, "finds-barrel-whole");
        barrel->DoDamage({.damage = 1000});
        // Short enough to catch the pieces still in motion.
        Stage::Run(0.25);
        tour.Shoot(stage, "finds-barrel-burst");
    }

    if (auto* vase = NearestTo<DestroyableItemsDroper>({416, 775}, [](const auto&) { return true; })) {
        LookAt(vase->GetNode().Position(), 20, 2.5f, 20);
        tour.Shoot(stage, "finds-vase");
    }

    if (auto* chest = NearestTo<LootBoxSpawner>({850, 316}, [](const auto&) { return true; })) {
        LookAt(chest->GetNode().Position(), 300, 2.5f, 25);
        tour.Shoot(stage, "finds-ship-chest");
        // Opened, as the loot cursor opens it.
        Views().GetNode().SetActive(true);
        // The views were off until now, and the loot window needs them on.
        chest->PreOpen();
        Models().lootViewModel->ShowLootView(*chest->lootBoxInventory, chest->GetNode().Get<LootObjectSettings>());
        Stage::Run(0.5);
        tour.Shoot(stage, "finds-ship-chest-open");
    }
}

} // namespace Tolvan
