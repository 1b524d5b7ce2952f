// The hotbar: a row of slots at the bottom of the HUD that moves into the inventory window while that is open. A tap
// on a slot does its item's main action; which item each slot points at is saved.
#pragma once

#include "engine/core/routine.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "game/inventory/hotbar/item_hotbar.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

class HotbarView final : public ViewBase {
public:
    Ref<MyItemHotbar> itemViewSlotsContainer;
    // It fills the window's holder, and on the HUD stands in the place that these give.
    Ref<Element> bar;
    Vec2 hudSpot{0};
    Vec2 hudSize{0};
    Vec2 hudOffset{0};

    MyItemHotbar& ItemViewSlotsContainer() const { return *itemViewSlotsContainer; }
};

class HotbarViewController final : public ViewControllerBase<HotbarView> {
    void Show() override;
    void Hide() override;

    static void UseItem(ItemViewSlot& slot);
};

class ActivateHotbarViewController final : public ControllerBase {
public:
    // In the container, or on its own layer for none.
    void ShowHotbar(Node* container);

private:
    void Enabled() override;
    void Disabled() override;

    HeldView view;
    Subscriptions subscriptions;
};

struct HotbarItemsData {
    std::vector<std::int64_t> itemDefinationIDs;
    void Fields(auto& field) { field("itemDefinationIDs", itemDefinationIDs); }
};

// Beside the hotbar's slots.
class HotbarItemsSaver final : public RecordSaver<HotbarItemsData>, public Cloneable {
public:
    Ref<MyItemHotbar> itemHotbar;

private:
    void UpdateRecord() override;
    void ApplyRecord() override;
};

// Asked for by nothing in the game.
class HotbarViewModel final : public Component {
public:
    Inventory* LootInventory() const { return lootInventory.Get(); }
    void SetLootInventory(Inventory* value) { lootInventory = value ? Ref<Inventory>(*value) : Ref<Inventory>(); }
    void ShowLootView(Inventory& inventory) {
        SetLootInventory(&inventory);
        OnShowLootView.Raise();
    }

    Event<> OnShowLootView;

private:
    Ref<Inventory> lootInventory;
};

} // namespace Tolvan
