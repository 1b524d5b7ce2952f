// What a drag onto the player's equipment does besides the move: the dragged item, or the one swapped into the
// equipment slot, is equipped through the character's bridge, so that it is held and worn at once.
#pragma once

#include "game/inventory/views/item_view.h"

namespace Tolvan {

class ItemViewDropEquipAction final : public ItemViewDropAction, public Cloneable {
public:
    void Drop(const ItemInfo& source, const ItemInfo& destination) override;
};

class ItemViewDropExchangeEquipAction final : public ItemViewDropAction, public Cloneable {
public:
    void Drop(const ItemInfo& source, const ItemInfo& destination) override;
};

} // namespace Tolvan
