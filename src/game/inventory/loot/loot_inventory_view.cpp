/*
 * Opens a container beside the player's bag and lets items pass between them. Show binds both
 * inventories to their grids and to the move action, and Hide unbinds them again. The grids and
 * the action panel drive each other: a tap opens the panel for that slot, a redraw lets it follow
 * its item, and closing it clears the selection in both grids.
 */
#include "game/inventory/loot/loot_inventory_view.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/loot/loot_view.h"
#include "game/inventory/views/item_description.h"
#include "kits/localization/localization.h"

namespace Tolvan {

bool BlockAddItemsInventoryGrid::CanAddItem(const ItemInfo& info, int slotIndex) const {
    // The block is on adding only, and an info with no amount still goes to the grid's own test.
    if (blockDropToContainer && info.amount > 0) return false;
    return InventoryGrid::CanAddItem(info, slotIndex);
}

void LootInventoryViewController::Show() {
    LootInventoryView& view = View();
    const LootViewModel& loot = *Models().lootViewModel;
    playerInventory = Models().playerGO->FindBelow<Inventory>();
    lootInventory = loot.LootInventory();
    const LootObjectSettings* settings = loot.GetLootObjectSettings();

    view.playerInventorySlotsContainers->SetInventory(playerInventory.Get());
    view.lootInventorySlotsContainers->SetInventory(lootInventory.Get());
    // Without settings nothing is blocked, and the name below is the default one of
    // LootObjectSettings.
    view.lootInventorySlotsContainers->SetBlockDropToContainer(settings && settings->blockDropToLootInventory);
    view.lootObjectNameText->SetText(Localization::Instance().Text(
        "Other Table", settings ? settings->lootObjectName : LootObjectSettings{}.lootObjectName));

    // The move action needs to know both sides to find the other one, so it gets them before any
    // item can be tapped.
    MoveToOtherInventoryActionModel& move = *Models().moveToOtherInventoryActionModel;
    move.SetInventory1(playerInventory.Get());
    move.SetInventory2(lootInventory.Get());

    InventoryGrid& player = *view.playerInventorySlotsContainers;
    InventoryGrid& container = *view.lootInventorySlotsContainers;
    // Each grid is paired with its opposite, so that a tap in either clears the selection in the
    // other.
    for (auto [grid, other] : {std::pair{&player, &container}, std::pair{&container, &player}}) {
        // One selection in the window: the tapped item's.
        subscriptions.Add(grid->OnItemClicked, this, [this, other](ItemViewSlot& slot) {
            other->Select(nullptr);
            View().actionPanel->OpenFor(slot);
        });
        subscriptions.Add(grid->OnDraw, this, [this](ItemViewSlotsContainer&) { View().actionPanel->FollowItem(); });
    }
    view.actionPanel->Close();
    // Called directly because the panel's events are subscribed to only afterwards; it puts the
    // window into its state with nothing selected.
    PanelClosed();
    subscriptions.Add(view.actionPanel->OnOpen, this, &LootInventoryViewController::PanelOpened);
    subscriptions.Add(view.actionPanel->OnClose, this, &LootInventoryViewController::PanelClosed);

    subscriptions.Add(view.OnClose, this, [this] { Views().Hide(Ref<IView>(View())); });
    subscriptions.Add(view.OnTakeAll, this, &LootInventoryViewController::TakeAll);
    // The container may be missing. Then there is no collection to listen to, and the refresh
    // below hides the button.
    if (lootInventory)
        subscriptions.Add(lootInventory->MainItemCollection().OnUpdate, this,
                          &LootInventoryViewController::RefreshTakeAllButton);
    RefreshTakeAllButton();
}

void LootInventoryViewController::Hide() {
    LootInventoryView& view = View();
    view.actionPanel->Close();
    view.playerInventorySlotsContainers->SetInventory(nullptr);
    view.lootInventorySlotsContainers->SetInventory(nullptr);
    // The action model outlives the window, so it must not go on pointing at this pair of
    // inventories.
    MoveToOtherInventoryActionModel& move = *Models().moveToOtherInventoryActionModel;
    move.SetInventory1(nullptr);
    move.SetInventory2(nullptr);
}

void LootInventoryViewController::TakeAll() const {
    if (!lootInventory || !playerInventory) return;
    ItemCollection& from = lootInventory->MainItemCollection();
    ItemCollection& to = playerInventory->MainItemCollection();
    // In the container's order. A stack that stays, whole or in part, keeps its place, and the next is behind it.
    for (std::size_t i = 0; i < from.Stacks().size();) {
        const int amount = from.Stacks()[i].amount;
        // With stacks of 10, 4 and 7 and room for all but 3 of the second: the 10 go and the 4
        // slide to index 0, 1 of them moves and i becomes 1, then the 7 at index 1 go. Each pass
        // removes a stack or steps past one, so the loop ends even with a full bag.
        if (MoveItem(ItemInfo::Of(from, i), amount, to) < amount) ++i;
    }
}

void LootInventoryViewController::RefreshTakeAllButton() const {
    // Runs at each change of the container, so the button disappears with the last item, however
    // it was taken.
    View().takeAllButtonGO->SetActive(lootInventory && !lootInventory->MainItemCollection().IsEmpty());
}

void LootInventoryViewController::PanelOpened(const ItemInfo& info) const {
    View().noSelection->SetActive(false);
    // The description is optional in the view; the panel works without it.
    if (View().description) View().description->SetValue(info);
}

void LootInventoryViewController::PanelClosed() const {
    View().noSelection->SetActive(true);
    if (View().description) View().description->Clear();
    // Both grids, as the closed panel may have belonged to either.
    View().playerInventorySlotsContainers->Select(nullptr);
    View().lootInventorySlotsContainers->Select(nullptr);
}

} // namespace Tolvan
