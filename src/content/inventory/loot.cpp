#include "content/inventory/loot.h"

#include "content/world/chests.h"
#include "game/inventory/loot/loot_view.h"

namespace Tolvan {
namespace {

// The crates that washed up with the player on the start beach: enough to make the first tools. What is taken stays
// taken, since each has its own record and never refills. They are the crates that stand there.
const std::vector<LootContainer>& StartBeachContainers() {
    static const std::vector<LootContainer> containers{
        {.saverKey = "LootWreckCrate1",
         .nameKey = "Key_Loot_Wreck_Crate",
         .position = {467, 11.5f, 86.5f},
         .blockDrop = true,
         .contents = {{"Rope", 3}, {"Berries", 4}, {"Torch", 1}, {"Bag Large", 1}}},
        {.saverKey = "LootSeaChest1",
         .nameKey = "Key_Loot_Sea_Chest",
         .position = {454.5f, 11.6f, 93.5f},
         .contents = {{"Wood", 4}, {"Stone", 3}, {"Cap Leather", 1}}},
    };
    return containers;
}

} // namespace

void AddLoot(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::lootViewModel, "LootViewModel");
    scene.AddController<ActivateLootViewController>(ControllerID::ActivateLootView);
    Node& holder = scene.world.AddChild("Loot Containers");
    for (const LootContainer& container : StartBeachContainers()) BuildLootContainer(holder, container);
}

} // namespace Tolvan
