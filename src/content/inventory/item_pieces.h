// The themed pieces that show items: a slot with its item view and the modules that every slot has, the grid with its
// category tabs, the equipment slots and the panel of item actions. Windows add the modules that they need beyond
// these.
#pragma once

#include "content/screens/control_pieces.h"
#include "game/inventory/views/equipment_slots.h"
#include "game/inventory/views/inventory_grid.h"
#include "game/inventory/views/item_action_panel.h"

namespace Tolvan {

struct ItemSlotParts {
    ItemViewSlot& slot;
    ItemView& view;
    SlotParts look;
};

// Whether the slot's background, besides its ring, tells an equipped item from the rest.
enum class SlotSelection { Plain, ShowsEquipped };

// With the icon, the count, the selection, the wear of what wears and the cooldown over food.
ItemSlotParts AddItemSlot(const Element& parent, SlotSelection selection = SlotSelection::Plain);
// For a scrolling list: a finger that moves at once scrolls it.
ItemSlotParts AddListItemSlot(const Element& parent, SlotSelection selection = SlotSelection::Plain);

// The picture that follows a dragged item over everything else; the containers of a window share one.
Image& AddDragIcon(const Element& view);

struct InventoryGridParts {
    InventoryGrid& grid;
    CategoryTabControl& tabs;
    ListParts list;
};

// The tabs over a scrolling grid of that many columns. Tabs, in order: all, weapons, armour, food, buildings,
// resources.
InventoryGridParts AddInventoryGrid(const Element& parent, int columns, int minimumSlots);

struct EquipmentSlotLook {
    const char* name;
    // The icon that is faint in the empty slot, to say what goes there.
    const char* hint;
};

// A slot for each slot of the collection, in a row.
ItemSlotCollectionView& AddEquipmentSlots(const Element& parent, std::string collectionName,
                                          std::span<const EquipmentSlotLook> looks);

// A column: the item that it is open for, and its buttons below. It begins closed.
ItemActionPanel& AddActionPanel(const Element& parent, ItemActionsOf kind);

} // namespace Tolvan
