// The themed pieces that show items: a slot with its item view and the modules that every slot has. Windows add the
// modules that they need beyond these.
#pragma once

#include "content/screens/control_pieces.h"
#include "game/inventory/views/item_view.h"

namespace Tolvan {

struct ItemSlotParts {
    ItemViewSlot& slot;
    ItemView& view;
    SlotParts look;
};

ItemSlotParts AddItemSlot(const Element& parent);

} // namespace Tolvan
