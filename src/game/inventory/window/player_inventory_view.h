// The inventory window, the main menu's inventory tab: the bag in a grid with category tabs, what is worn and held,
// the player's numbers, the carried weight and the hotbar, and the actions of the item tapped last.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/views/view_controller.h"
#include "game/inventory/views/inventory_grid.h"
#include "game/inventory/views/item_action_panel.h"

namespace Tolvan {

class ItemDescription;

class PlayerInventoryView final : public ViewBase {
public:
    std::vector<Ref<ItemViewSlotsContainer>> itemViewSlotsContainers;
    Ref<InventoryGrid> inventoryGrid;
    Ref<CategoryTabControl> tabControl;
    Ref<Node> playerAttributesViewHolder;
    Ref<Node> hotbarHolder;
    Ref<ItemActionPanel> actionPanel;
    Ref<ItemDescription> description;
    // Shown while the panel is closed.
    Ref<Node> noSelection;
    Ref<Label> healthText;
    Ref<Label> foodText;
    Ref<Label> waterText;
    Ref<Label> attackText;
    Ref<Label> armorText;
    Ref<Label> staminaText;
    Ref<Label> critChanceText;
    Ref<Label> levelText;
    Ref<Label> experienceText;
    Ref<ScrollBar> inventoryScrollbar;

    const std::vector<Ref<ItemViewSlotsContainer>>& ItemViewSlotsContainers() const { return itemViewSlotsContainers; }
    InventoryGrid& InventoryGrid() const { return *inventoryGrid; }
    CategoryTabControl& TabControl() const { return *tabControl; }
    Node& HotbarHolder() const { return *hotbarHolder; }

    void Close() const { OnClose.Raise(); }

    Event<> OnClose;
};

class PlayerInventoryViewController final : public ViewControllerBase<PlayerInventoryView> {
private:
    void Show() override;
    void Hide() override;

    void SetupStats() const;
    void SetupHealth() const;
    void SetupFood() const;
    void SetupWater() const;
    void SetupAttack() const;
    void SetupArmor() const;
    void SetupStamina() const;
    void SetupCritChance() const;
    void SetupLevel() const;
    void SetupExperience() const;

    void PanelOpened(const ItemInfo& info) const;
    void PanelClosed() const;
    // After every redraw: the panel follows its item, and closes once the item has gone.
    void FollowPanelItem() const;

    Ref<Inventory> inventory;
    ItemSlotCollection* equippedWeapon = nullptr;
    ItemCollection* equippable = nullptr;
};

// The attack of what the player holds, or of the first thing it could hold, as a hit without a critical would do it.
float WeaponAttackValue(const ItemSlotCollection* equippedWeapon, const ItemCollection* equippable);

} // namespace Tolvan
