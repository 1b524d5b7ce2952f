// The loot window, the main menu's loot tab: the player's bag beside a container's, the actions of the item tapped
// last, with Move between the two, and a button that takes everything the container holds.
#pragma once

#include "engine/ui/label.h"
#include "game/framework/views/view_controller.h"
#include "game/inventory/views/inventory_grid.h"
#include "game/inventory/views/item_action_panel.h"

namespace Tolvan {

class ItemDescription;

// The container's grid: while it blocks drops, nothing can be dragged into it.
class BlockAddItemsInventoryGrid final : public InventoryGrid {
public:
    bool BlockDropToContainer() const { return blockDropToContainer; }
    void SetBlockDropToContainer(bool value) { blockDropToContainer = value; }

    bool CanAddItem(const ItemInfo& info, int slotIndex) const override;

private:
    bool blockDropToContainer = false;
};

class LootInventoryView final : public ViewBase {
public:
    Ref<InventoryGrid> playerInventorySlotsContainers;
    Ref<BlockAddItemsInventoryGrid> lootInventorySlotsContainers;
    Ref<Node> takeAllButtonGO;
    Ref<Label> lootObjectNameText;
    Ref<ItemActionPanel> actionPanel;
    Ref<ItemDescription> description;
    // Shown while the panel is closed.
    Ref<Node> noSelection;

    InventoryGrid& PlayerInventorySlotsContainers() const { return *playerInventorySlotsContainers; }
    BlockAddItemsInventoryGrid& LootInventorySlotsContainers() const { return *lootInventorySlotsContainers; }
    Node& TakeAllButtonGO() const { return *takeAllButtonGO; }
    Label& LootObjectNameText() const { return *lootObjectNameText; }

    void Close() const { OnClose.Raise(); }
    void TakeAll() const { OnTakeAll.Raise(); }

    Event<> OnClose;
    Event<> OnTakeAll;
};

// Shows the container that was last asked for, and sets the two inventories of Move while it is shown.
class LootInventoryViewController final : public ViewControllerBase<LootInventoryView> {
private:
    void Show() override;
    void Hide() override;

    // Whatever the bag does not take stays in the container, on its own stack.
    void TakeAll() const;
    void RefreshTakeAllButton() const;
    void PanelOpened(const ItemInfo& info) const;
    void PanelClosed() const;

    Ref<Inventory> playerInventory;
    Ref<Inventory> lootInventory;
};

} // namespace Tolvan
