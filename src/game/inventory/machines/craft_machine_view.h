// The craft machine window, the main menu's machine tab: the player's bag beside the machine's ingredients and
// results, the unit in progress with its time, and the two ways to shorten it.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/views/held_view.h"
#include "game/framework/views/view_controller.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/inventory/machines/craft_machine.h"
#include "game/shell/widgets/button_view.h"

#include <array>

namespace Tolvan {

class CraftMachineView final : public ViewBase {
public:
    Ref<InventoryGrid> playerInventorySlotsContainers;
    Ref<InventoryGrid> ingredientsInventorySlotsContainers;
    // Nothing is dragged into the results.
    Ref<BlockAddItemsInventoryGrid> resultInventorySlotsContainers;
    Ref<ButtonView> recipesButton;
    Ref<ButtonView> skipTimeButton;
    Ref<ButtonView> skipAllButton;
    Ref<ButtonView> takeResultButton;
    Ref<Node> craftProcessGO;
    Ref<Image> craftProcessFillImage;
    Ref<Label> craftProcessTimerText;
    Ref<Label> skipCoinsPriceText;
    Ref<Label> nameText;
    Ref<Image> resultItemImage;
    Ref<Image> machineIconImage;
    Ref<CategoryTabControl> tabControl;
    Ref<ItemActionPanel> actionPanel;
    Ref<ItemDescription> description;
    // Shown while the panel is closed.
    Ref<Node> noSelection;
    // Shown while the machine makes nothing, where the unit in progress would be.
    Ref<Node> idleNote;

    InventoryGrid& PlayerInventorySlotsContainers() const { return *playerInventorySlotsContainers; }
    InventoryGrid& IngredientsInventorySlotsContainers() const { return *ingredientsInventorySlotsContainers; }
    BlockAddItemsInventoryGrid& ResultInventorySlotsContainers() const { return *resultInventorySlotsContainers; }
    ButtonView& RecipesButton() const { return *recipesButton; }
    ButtonView& SkipTimeButton() const { return *skipTimeButton; }
    ButtonView& SkipAllButton() const { return *skipAllButton; }
    ButtonView& TakeResultButton() const { return *takeResultButton; }
    Node& CraftProcessGO() const { return *craftProcessGO; }
    Image& CraftProcessFillImage() const { return *craftProcessFillImage; }
    Label& CraftProcessTimerText() const { return *craftProcessTimerText; }
    Label& SkipCoinsPriceText() const { return *skipCoinsPriceText; }
    Label& NameText() const { return *nameText; }
    Image& ResultItemImage() const { return *resultItemImage; }
    Image& MachineIconImage() const { return *machineIconImage; }
    CategoryTabControl& TabControl() const { return *tabControl; }

    void Close() const { OnClose.Raise(); }

    Event<> OnClose;
};

// Shows the machine that was last asked for, and sets the two inventories of Move while it is shown.
class CraftMachineViewController final : public ViewControllerBase<CraftMachineView> {
private:
    void Show() override;
    void Hide() override;
    void Frame() override;

    CraftMachine* Machine() const { return craftMachine.Get(); }
    void SetupCraftProcess();
    void SetupAdsSkipButton();
    void SetupCoinsSkipButton();
    void SetupAdsSkipButtonText();
    void SetupNameText();
    void SetupTakeResultButton();
    void ShowTimeLeft();

    void RecipesClick();
    void SkipTimeClick();
    void SkipAllClick();
    void TakeResultClick();
    void PanelOpened(const ItemInfo& info) const;
    void PanelClosed() const;

    Ref<Inventory> playerInventor;
    Ref<CraftMachine> craftMachine;
    HeldView recipesPopupView;
    int shownPrice = -1;
    long long shownSeconds = -1;
    std::array<char, 32> timerText{};
    std::array<char, 32> priceText{};
};

} // namespace Tolvan
