/*
 * Gives the node its own inventory and saver on creation, then hands them to the components beside
 * it that need them.
 */
#include "game/world/objects/placed_container.h"

#include "engine/core/node.h"
#include "game/world/building/building_health.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/inventory_saver.h"

namespace Tolvan {

void PlacedContainer::Created() {
    Node& node = GetNode();
    auto& inventory = node.Add<Inventory>();
    auto& saver = node.Add<MyInventorySaver>();
    saver.key = saverKey;
    saver.inventory = inventory;
    saver.restoreStateOnStart = true;
    // Until the object has its number.
    saver.SetEnabled(false);
    // WorldObject::Initialize later completes the key and switches the saver on; nothing here does
    // so for a node without a WorldObject.
    if (auto* worldObject = node.Get<WorldObject>()) worldObject->inventorySavers.emplace_back(saver);
    if (auto* drops = node.Get<BuildingDestroyDropItems>()) drops->inventories.emplace_back(inventory);
}

} // namespace Tolvan
