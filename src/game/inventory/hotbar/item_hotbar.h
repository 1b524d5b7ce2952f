// The hotbar's slots: each points at an item of the player's inventory, wherever in it the item is, and shows how
// many of it there are. Dropping an item on a slot puts it there; nothing moves but the pointer, except an item from
// another inventory, which comes into the bag first.
#pragma once

#include "game/inventory/views/item_slots_container.h"

namespace Tolvan {

class MyItemHotbar final : public ItemViewSlotsContainer {
public:
    MyItemHotbar() { selectsOnClick = false; }

    // What it shows: empty for an empty slot.
    ItemInfo ItemAtSlot(std::size_t slot) const;
    // Then draws. Any other slot that showed the same item is emptied.
    void AddItemToSlot(const ItemInfo& info, std::size_t slot);
    void RemoveItemAtSlot(std::size_t slot);

    bool Receive(const ItemInfo& dragged, ItemViewSlot& source, ItemViewSlot& at) override;

private:
    void DrawSlots(Inventory& shown) override;
    void NotTaken(ItemViewSlot& slot) override { RemoveItemAtSlot(static_cast<std::size_t>(slot.index)); }
    // Where the item is now, or empty when the inventory holds none of it.
    static ItemInfo Refreshed(const ItemInfo& info, const Inventory& inventory);

    std::vector<ItemInfo> assigned;
};

} // namespace Tolvan
