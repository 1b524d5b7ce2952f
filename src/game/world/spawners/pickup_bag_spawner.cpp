#include "game/world/spawners/pickup_bag_spawner.h"

#include "game/framework/models_holder.h"
#include "game/world/objects/world_objects.h"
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
        // As any dropped bag, so that it gets keys of its own and lies there still after a restart.
        if (auto* worldObject = made.Get<WorldObject>(); worldObject && Models().worldObjectsModel)
            Models().worldObjectsModel->RegisterCreatedWorldObject(*worldObject);
        pickup->itemObject->SetItem(Item(*loot.definition), loot.amount);
    }
}

} // namespace Tolvan
