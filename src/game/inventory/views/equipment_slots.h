// The slots of one slot collection, such as what the player wears, a slot of the view for each slot of the
// collection. A drop into a slot that holds another item sends that one back to the main collection first.
#pragma once

#include "game/inventory/views/item_slots_container.h"

namespace Tolvan {

class ItemSlotCollectionView final : public ItemViewSlotsContainer {
public:
    std::string collectionName;

    ItemSlotCollection* Collection() const;

    bool Receive(const ItemInfo& dragged, ItemViewSlot& source, ItemViewSlot& at) override;

private:
    void DrawSlots(Inventory& shown) override;
};

} // namespace Tolvan
