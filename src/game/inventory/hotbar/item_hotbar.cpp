/*
 * Two lists work side by side: assigned holds what each slot points at, and the slot views hold
 * what was last drawn. Changes go to assigned and then through Draw, and DrawSlots looks each item
 * up again, so amounts and stack positions follow the inventory.
 */
#include "game/inventory/hotbar/item_hotbar.h"

#include <algorithm>

namespace Tolvan {

ItemInfo MyItemHotbar::ItemAtSlot(std::size_t slot) const {
    return slot < slots.size() ? slots[slot]->itemView->GetItemInfo() : ItemInfo{};
}

void MyItemHotbar::AddItemToSlot(const ItemInfo& info, std::size_t slot) {
    if (slot >= slots.size() || !info) return;
    assigned.resize(slots.size());
    // An item has one slot at most: putting the item of slot 0 on slot 3 empties slot 0.
    for (ItemInfo& other : assigned)
        if (other && other.item == info.item) other = {};
    assigned[slot] = info;
    Draw();
}

void MyItemHotbar::RemoveItemAtSlot(std::size_t slot) {
    if (slot >= assigned.size()) return;
    assigned[slot] = {};
    Draw();
}

bool MyItemHotbar::Receive(const ItemInfo& dragged, ItemViewSlot& source, ItemViewSlot& at) {
    const auto slot = static_cast<std::size_t>(at.index);
    Inventory* inventory = GetInventory();
    // A negative index has become a huge number in the cast, so it is refused here as well.
    if (!inventory || !dragged || slot >= slots.size()) return false;
    assigned.resize(slots.size());
    if (Of(source) == this) {
        // Within the bar the two pointers change places, so dropping on an empty slot is a plain
        // move.
        std::swap(assigned[static_cast<std::size_t>(source.index)], assigned[slot]);
        Draw();
        return true;
    }
    if (dragged.inventory.Get() == inventory) {
        AddItemToSlot(dragged, slot);
        return true;
    }
    // From a chest or a machine: into the bag, and the slot points at it there.
    if (MoveItem(dragged, dragged.amount, inventory->MainItemCollection()) == 0) return false;
    AddItemToSlot(inventory->GetItemInfo(dragged.item->Definition()), slot);
    return true;
}

ItemInfo MyItemHotbar::Refreshed(const ItemInfo& info, const Inventory& inventory) {
    if (!info.item) return {};
    if (const ItemCollection* collection = info.Collection()) {
        if (const int amount = collection->GetItemAmount(*info.item); amount > 0) {
            ItemInfo same = info.WithAmount(amount);
            const auto stacks = collection->Stacks();
            // The item may now lie in another stack, so its index is searched for again.
            const auto found = std::ranges::find(stacks, *info.item, &ItemStack::item);
            same.stackIndex = static_cast<int>(found - stacks.begin());
            return same;
        }
    }
    // Gone from its collection: any item of the same definition in the inventory takes its place.
    return inventory.GetItemInfo(info.item->Definition());
}

void MyItemHotbar::DrawSlots(Inventory& shown) {
    assigned.resize(slots.size());
    // A slot whose item is gone shows nothing, but keeps it in mind: in the middle of a move, or once more of it comes.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const ItemInfo now = assigned[i] ? Refreshed(assigned[i], shown) : ItemInfo{};
        if (now) assigned[i] = now;
        if (now)
            ShowInSlot(*slots[i], now);
        else
            slots[i]->itemView->Clear();
    }
}

} // namespace Tolvan
