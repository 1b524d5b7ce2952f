// The last step, in which the player bakes meat in a placed camp fire: walk to the fire, open its window, put the raw
// meat in, finish the baking for nothing, and take the baked meat.
#pragma once

#include "game/tutorial/steps/hint_chain_step.h"

#include <string_view>

namespace Tolvan {

class CraftMachine;
class CraftMachineView;
class Inventory;
class ItemActionPanel;

class BakeMeatTutorialStep final : public HintChainStep {
public:
    static constexpr std::string_view meatName = "Meat";
    static constexpr std::string_view bakedMeatName = "Meat Baked";
    static constexpr int inventoryMainCategoryTabIndex = 0;
    static constexpr int inventoryFoodCategoryTabIndex = 3;

    BakeMeatTutorialStep();
    void Start() override;
    void Stop() override;

private:
    void AddNeededResources() const;
    void OnPlayerInventoryUpdate();
    void OnShowCraftMachineView();
    void OnHideCraftMachineView();
    // A window counts only when its machine stands in a placed fire.
    CraftMachineView* IsCraftMachineViewFireOpen();
    static CraftMachine* WindowMachine();

    bool IsCanShowTakeBakedMeat();
    bool IsCanShowBoostMeat();
    bool IsNeedShowMoveMeat();
    bool IsCanShowDragMeat();
    bool IsNeedShowSelectInventoryMainCategoryTab();
    static bool IsCanShowGoToFire();
    bool IsPlayerHasMeat() const;
    bool IsInventoryMainOrWeaponCategoryTabOpen();
    ItemActionPanel* ActivePanel();

    void ShowTakeBakedMeat();
    void ShowBoostMeat();
    void ShowMoveMeat();
    void ShowDragMeat();
    void ShowSelectInventoryMainCategoryTab();
    void ShowGoToFire();

    Ref<CraftMachineView> craftMachineViewFire;
    Ref<ItemActionPanel> inventoryActionPanel;
    Ref<Inventory> playerInventory;
    Ref<CraftMachine> listenedMachine;
    // The fire window's tabs and panel, and the machine's start.
    Subscriptions windowListeners;
    Subscriptions machineListener;
};

} // namespace Tolvan
