/*
 * Takes drops into the slots of a named collection and draws what they hold. A drop first checks
 * that the item fits, then moves a different occupant out to the main collection, then moves the
 * dragged item in, undoing the second step if the third fails. The collection is looked up on each
 * use; without it, drops are refused and slots drawn empty.
 */
#include "game/inventory/views/equipment_slots.h"

namespace Tolvan {
namespace {

// Of the stack in that slot, which holds one.
int StackIndexAt(const ItemSlotCollection& collection, std::size_t slot) {
    // The stack is an element of the collection's own array, so its distance from the start is its
    // index: the third element gives 2. An empty slot gives -1.
    const ItemStack* stack = collection.GetItemAtSlot(slot);
    return stack ? static_cast<int>(stack - collection.Stacks().data()) : -1;
}

} // namespace

ItemSlotCollection* ItemSlotCollectionView::Collection() const {
    return GetInventory() ? GetInventory()->GetSlotCollection(collectionName) : nullptr;
}

bool ItemSlotCollectionView::Receive(const ItemInfo& dragged, ItemViewSlot&, ItemViewSlot& at) {
    ItemSlotCollection* collection = Collection();
    // A negative index turns into a huge number here and fails the slot count test below.
    const auto slot = static_cast<std::size_t>(at.index);
    if (!collection || !dragged.item || slot >= collection->SlotCount() || !collection->Fits(slot, *dragged.item))
        return false;
    // Onto its own slot.
    if (dragged.Collection() == collection && dragged.stackIndex == StackIndexAt(*collection, slot)) return false;

    // Room first: what the slot holds goes back to the main collection, and comes back if the new one cannot go in.
    ItemCollection& main = GetInventory()->MainItemCollection();
    // A copy, because the item and amount are still needed for putting it back after the moves
    // have changed the collection.
    std::optional<ItemStack> held;
    if (const ItemStack* stack = collection->GetItemAtSlot(slot); stack && stack->item != *dragged.item) {
        held = *stack;
        const ItemInfo heldInfo = ItemInfo::Of(*collection, static_cast<std::size_t>(StackIndexAt(*collection, slot)));
        const int out = MoveItem(heldInfo, held->amount, main);
        // If 3 of 5 held items find room, those 3 are moved back and the drop is refused.
        if (out < held->amount) {
            if (out > 0) MoveItem(main, held->item, out, *collection, slot);
            return false;
        }
    }
    if (MoveItem(dragged, dragged.amount, *collection, slot) > 0) return true;
    if (held) MoveItem(main, held->item, held->amount, *collection, slot);
    return false;
}

void ItemSlotCollectionView::DrawSlots(Inventory&) {
    const ItemSlotCollection* collection = Collection();
    for (const Ref<ItemViewSlot>& slot : slots) {
        const auto index = static_cast<std::size_t>(slot->index);
        const ItemStack* stack =
            collection && index < collection->SlotCount() ? collection->GetItemAtSlot(index) : nullptr;
        if (stack)
            ShowInSlot(*slot, ItemInfo::Of(*collection, static_cast<std::size_t>(StackIndexAt(*collection, index))));
        else
            slot->itemView->Clear();
    }
}

} // namespace Tolvan
