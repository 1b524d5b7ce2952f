/*
 * Puts the chain together from the end of the lesson backwards: pickaxe in hand, its panel open,
 * pickaxe in the hotbar, pickaxe in the bag, and last nothing crafted yet. No stage is remembered;
 * UpdateMessages goes through the rows afresh, so the player may skip a stage or undo one. The row
 * conditions and the hint methods share hotbarView, which only IsHotbarOpen refreshes, so that has
 * to be called before HotbarSlotWithPickaxe.
 */
#include "game/tutorial/steps/pickaxe_step.h"

#include "engine/core/log.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/tutorial/steps/axe_step.h"
#include "game/tutorial/steps/tutorial_hints.h"

namespace Tolvan {

// selectItemKey and missingSlot keep their empty defaults, since the grid row's action here is the
// drag hint and not ShowSelectItem.
PickaxeTutorialStep::PickaxeTutorialStep()
    : WindowHintStep({.itemName = std::string(stonePickaxeName),
                      .categoryTabs = {inventoryMainCategoryTabIndex, inventoryWeaponCategoryTabIndex},
                      .mainActionKey = "Key_Tutorial_Equip_Pickaxe",
                      .missingMainAction = "Can't find EquipButton",
                      .craftKey = "Key_Tutorial_Craft_Pickaxe",
                      .selectRecipeKey = "Key_Tutorial_Select_Pickaxe",
                      .missingRecipe = "Can't find pickaxe recipe",
                      .missingRecipeButton = "Can't find pickaxe recipe button"}) {
    rows = {{[] { return EquippedAmount(stonePickaxeName) > 0; }, [this] { CompleteStep(); }},
            {[this] { return PanelShows(stonePickaxeName); },
             [this] { ShowPanelAction(lesson.mainActionKey, lesson.missingMainAction); }},
            {[this] { return IsHotbarOpen() && HotbarSlotWithPickaxe(); }, [this] { ShowEquipHotbarPickaxe(); }}};
    for (HintRow& row : InventoryRows([this] { ShowDragPickaxeToHotbar(); }, [this] { ShowInventoryButtonPointer(); }))
        rows.push_back(std::move(row));
    // These conditions do not ask whether the player has a pickaxe, so ahead of the inventory rows
    // they would send a player who has one back to craft another.
    for (HintRow& row : CraftRows()) rows.push_back(std::move(row));
}

// The hotbar is shown again each time it moves into the inventory window or out of it.
void PickaxeTutorialStep::AddStepListeners() {
    if (ItemCollection* equipped = playerInventory->GetItemCollection("EquippedWeapon"))
        listeners.Add(equipped->OnAdd, this, &PickaxeTutorialStep::UpdateMessages);
    listeners.Add(Views().OnEndShow().AddListener(ViewConfigID::Hotbar, this, &PickaxeTutorialStep::OnEndShowHotbar));
    listeners.Add(
        Views().OnBeginHide().AddListener(ViewConfigID::Hotbar, this, &PickaxeTutorialStep::OnBeginHideHotbar));
}

void PickaxeTutorialStep::Stop() {
    WindowHintStep::Stop();
    // The base classes do not know of this subscription, so their Stop leaves it in place.
    hotbarListener.Clear();
}

void PickaxeTutorialStep::OnEndShowHotbar() {
    hotbarListener.Clear();
    if (HotbarView* hotbar = IsHotbarOpen())
        hotbarListener.Add(hotbar->ItemViewSlotsContainer().OnDraw, this, &PickaxeTutorialStep::UpdateMessages);
}

HotbarView* PickaxeTutorialStep::IsHotbarOpen() {
    auto* hotbar = ShownViewOf<HotbarView>(ViewConfigID::Hotbar);
    if (hotbar) hotbarView = *hotbar;
    return hotbar;
}

Element* PickaxeTutorialStep::HotbarSlotWithPickaxe() const {
    if (!hotbarView) return nullptr;
    for (const Ref<ItemViewSlot>& slot : hotbarView->ItemViewSlotsContainer().slots) {
        const ItemInfo& info = slot->itemView->GetItemInfo();
        if (info && info.Definition()->name == stonePickaxeName) return &slot->GetElement();
    }
    return nullptr;
}

void PickaxeTutorialStep::ShowEquipHotbarPickaxe() {
    if (!IsActive()) return;
    // Called for what it stores: if the hotbar was hidden in the frame since the row was checked,
    // hotbarView keeps the one found before.
    IsHotbarOpen();
    if (!hotbarView) return Log::Error("Can't find HotbarView");
    Element* slot = HotbarSlotWithPickaxe();
    if (!slot) return Log::Error("Can't find hotbar slot with stone pickaxe");
    ShowWindowPointer(*slot, lesson.mainActionKey);
}

void PickaxeTutorialStep::ShowDragPickaxeToHotbar() {
    if (!IsActive()) return;
    // This also fills playerInventoryView, which GridSlotWith reads below without a check of its
    // own.
    if (!IsInventoryOpen()) return Log::Error("Can't find PlayerInventoryView");
    HotbarView* hotbar = IsHotbarOpen();
    if (!hotbar || hotbar->ItemViewSlotsContainer().slots.empty()) return Log::Error("Can't find HotbarView");
    Element* from = GridSlotWith(stonePickaxeName, "Can't find slot with stone pickaxe!");
    if (!from) return;
    ShowDragHint(*from, hotbar->ItemViewSlotsContainer().slots.front()->GetElement(), "Key_Tutorial_Drag_Pickaxe");
}

} // namespace Tolvan
