/*
 * Gives a newly created machine node an inventory for ingredients and one for results, each with
 * its own saver, and hands them to the other components found on the node. Each of those
 * components is looked up at this moment and skipped when absent.
 */
#include "game/inventory/machines/placed_machine.h"

#include "engine/core/node.h"
#include "game/inventory/machines/craft_machine.h"
#include "game/inventory/machines/vegetables_view.h"
#include "game/world/building/building_health.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/inventory_saver.h"

namespace Tolvan {

void PlacedCraftMachine::Created() {
    Node& node = GetNode();
    auto* worldObject = node.Get<WorldObject>();
    auto* drops = node.Get<BuildingDestroyDropItems>();
    const auto addInventory = [&](const std::string& key) -> Inventory& {
        auto& inventory = node.Add<Inventory>();
        auto& saver = node.Add<MyInventorySaver>();
        saver.key = key;
        saver.inventory = inventory;
        saver.restoreStateOnStart = true;
        // Until the object has its number.
        saver.SetEnabled(false);
        if (worldObject) worldObject->inventorySavers.emplace_back(saver);
        if (drops) drops->inventories.emplace_back(inventory);
        return inventory;
    };
    Inventory& ingredients = addInventory(ingredientsSaverKey);
    Inventory& result = addInventory(resultSaverKey);
    // Only the result side is limited here; the ingredients keep the capacity that their
    // collection starts with.
    result.MainItemCollection().SetCapacity(resultCapacity);
    if (auto* machine = node.Get<CraftMachine>()) {
        machine->ingredientsInventory = ingredients;
        machine->resultInventory = result;
    }
    // The bed gets the same inventory as the machine above, so its ripe plants are counted from
    // the machine's own output.
    if (auto* garden = node.Get<VegetablesView>()) garden->resultInventory = result;
}

} // namespace Tolvan
