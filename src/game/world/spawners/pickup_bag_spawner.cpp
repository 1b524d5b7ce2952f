#include "game/world/spawners/pickup_bag_spawner.h"

#include "kits/inventory/item_pickup.h"

namespace Tolvan {

void PickupBagSpawner::Spawn() {
    Node* parent = GetNode().Parent();
    if (!itemPickupTemplate || !parent) return;
    for (const ItemAmount& loot : randomLootSettings.GetRandomLoot()) {
        Node& made = parent->Build(itemPickupTemplate, "PickupBag");
        made.SetPosition(GetNode().Position());
        made.SetActive(true);
        auto* pickup = made.FindBelow<ItemPickup>();
        if (!pickup || !pickup->itemObject) {
            made.Destroy();
            continue;
        }
        pickup->itemObject->SetItem(Item(*loot.definition), loot.amount);
    }
}

} // namespace Tolvan
