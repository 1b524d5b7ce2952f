/*
 * Moves items between the main collection and the equippable slots, and reports what was equipped
 * or taken off. Equip only moves items; the events come from listening to the inventory, so a move
 * made elsewhere is reported as well. The subscriptions last from Enabled to Disabled.
 */
#include "kits/inventory/equip_bridge.h"

#include <algorithm>

namespace Tolvan {

bool CharacterInventoryBridge::IsEquippable(const ItemCollection* collection) const {
    return collection && collection->Owner() == inventory.Get() &&
           std::ranges::find(equippableCollections, collection->Name()) != equippableCollections.end();
}

std::optional<std::pair<ItemSlotCollection*, std::size_t>> CharacterInventoryBridge::TargetFor(const Item& item) const {
    if (!inventory) return std::nullopt;
    // The order of the names outranks a free slot: a full slot that fits in the first collection
    // is chosen before an empty one in the second.
    for (const std::string& name : equippableCollections)
        if (ItemSlotCollection* slots = inventory->GetSlotCollection(name))
            if (const auto slot = slots->GetTargetSlotIndex(item)) return std::pair{slots, *slot};
    return std::nullopt;
}

bool CharacterInventoryBridge::Equip(const ItemInfo& itemInfo, bool equip) {
    if (!inventory || !itemInfo.item || !itemInfo.Collection() || itemInfo.amount <= 0) return false;
    ItemCollection& main = inventory->MainItemCollection();
    if (!equip) return IsEquipped(itemInfo) && MoveItem(itemInfo, itemInfo.amount, main) > 0;
    if (IsEquipped(itemInfo)) return false;
    const auto target = TargetFor(*itemInfo.item);
    if (!target) return false;
    auto [slots, slot] = *target;
    // An equal item stays, so that the new amount can join it. Another goes to the main
    // collection, joining a stack or appended at the end, so an index that itemInfo holds there
    // stays right.
    if (const ItemStack* held = slots->GetItemAtSlot(slot); held && held->item != *itemInfo.item)
        MoveItem(ItemInfo::Of(*slots, static_cast<std::size_t>(held - slots->Stacks().data())), held->amount, main);
    return MoveItem(itemInfo, itemInfo.amount, *slots, slot) > 0;
}

void CharacterInventoryBridge::Enabled() {
    if (!inventory) return;
    subscriptions.Add(inventory->OnAdd, this, [this](const ItemAdded& added) {
        if (IsEquippable(&added.collection) && added.stack && added.stack->slot >= 0)
            OnEquipItem.Raise(added.item, static_cast<std::size_t>(added.stack->slot));
    });
    // Only collections that exist by now are listened to for removals.
    for (const std::string& name : equippableCollections)
        if (ItemCollection* collection = inventory->GetItemCollection(name))
            subscriptions.Add(collection->OnRemove, this,
                              [this](const ItemAmount& gone) { OnUnequipItem.Raise(Item(*gone.definition)); });
}

void CharacterInventoryBridge::Disabled() {
    subscriptions.Clear();
}

} // namespace Tolvan
