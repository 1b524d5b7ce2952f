/*
 * Ends a dropped item when its lifetime runs out or its stack is emptied, and converts the held
 * item to and from its save record with the inventory kit's own stack functions.
 */
#include "game/inventory/loot/world_items.h"

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {

void ItemObjectDestroyer::Enabled() {
    if (!itemObject) return;
    subscriptions.Add(itemObject->OnChanged, this, [this] {
        // The pickup disposes of an emptied object itself.
        if (itemObject->GetItem() && itemObject->Amount() == 0) End(false);
    });
}

void ItemObjectDestroyer::Disabled() {
    subscriptions.Clear();
}

void ItemObjectDestroyer::Started() {
    StartRoutine(EndAfterLifetime());
}

// Real time, so that a paused game does not keep it.
Routine ItemObjectDestroyer::EndAfterLifetime() {
    co_await RealSeconds(lifeTimeSec);
    End(true);
}

void ItemObjectDestroyer::End(bool destroy) {
    // Cleared first, so that a change to the item during the removal does not call End again.
    subscriptions.Clear();
    if (auto* worldObject = GetNode().Get<WorldObject>())
        worldObject->DelelteWorldObject(destroy);
    else if (destroy)
        GetNode().Destroy();
}

void ItemObjectSever::UpdateRecord() {
    // Reset first, so that an object holding nothing is recorded with item ID 0 and not with its
    // former item.
    data = {};
    if (!itemObject) return;
    const std::optional<Item>& held = itemObject->GetItem();
    if (!held) return;
    const InventorySaveData::Stack saved = SaveStack({*held, itemObject->Amount()});
    data.itemID = saved.id;
    data.amount = saved.amount;
    data.values = saved.values;
}

void ItemObjectSever::ApplyRecord() {
    // Checked before anything is set, so an unknown ID leaves the object untouched.
    if (!itemObject || !ItemRegister::Instance().FindById(data.itemID)) return;
    const std::optional<Item> item = LoadItem({.id = data.itemID, .values = data.values}, Key());
    if (item) itemObject->SetItem(*item, SavedAmount(*item, data.amount));
}

} // namespace Tolvan
