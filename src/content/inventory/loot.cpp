#include "content/inventory/loot.h"

#include "engine/physics/collider.h"
#include "game/framework/layers.h"
#include "game/inventory/loot/loot_view.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {
namespace {

struct Container {
    const char* saverKey;
    const char* nameKey;
    Vec3 position;
    bool blockDrop;
    std::vector<std::pair<const char*, int>> contents;
};

// The crates that washed up with the player on the start beach: enough to make the first tools. What is taken stays
// taken, since each has its own record.
const std::vector<Container>& StartBeachContainers() {
    static const std::vector<Container> containers{
        {"LootWreckCrate1",
         "Key_Loot_Wreck_Crate",
         {467, 11.5f, 86.5f},
         true,
         {{"Rope", 3}, {"Berries", 4}, {"Torch", 1}, {"Bag Large", 1}}},
        {"LootSeaChest1",
         "Key_Loot_Sea_Chest",
         {454.5f, 11.6f, 93.5f},
         false,
         {{"Wood", 4}, {"Stone", 3}, {"Cap Leather", 1}}},
    };
    return containers;
}

void AddContainer(Node& holder, const Container& container) {
    Node& node = holder.AddChild(container.saverKey);
    node.SetPosition(container.position);
    node.layer = Layer::Zone;
    auto& inventory = node.Add<Inventory>();
    for (const auto& [item, amount] : container.contents)
        inventory.MainItemCollection().AddItem(Item(*ItemRegister::Instance().Find(item)), amount);
    auto& settings = node.Add<LootObjectSettings>();
    settings.lootObjectName = container.nameKey;
    settings.blockDropToLootInventory = container.blockDrop;
    auto& saver = node.Add<MyInventorySaver>();
    saver.key = container.saverKey;
    saver.inventory = inventory;
    // What the loot cursor finds.
    auto& collider = node.Add<BoxCollider>();
    collider.center = {0, 0.5f, 0};
    collider.size = {1.2f, 1.2f, 1.2f};
    collider.isTrigger = true;
}

} // namespace

void AddLoot(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::lootViewModel, "LootViewModel");
    scene.AddController<ActivateLootViewController>(ControllerID::ActivateLootView);
    Node& holder = scene.world.AddChild("Loot Containers");
    for (const Container& container : StartBeachContainers()) AddContainer(holder, container);
}

} // namespace Tolvan
