// The step in which the player crafts a stone pickaxe and takes it in hand, by dragging it to the hotbar and tapping it
// there.
#pragma once

#include "game/tutorial/steps/window_hint_step.h"

namespace Tolvan {

class HotbarView;

class PickaxeTutorialStep final : public WindowHintStep {
public:
    static constexpr std::string_view stonePickaxeName = "PickaxeStone";
    static constexpr int inventoryMainCategoryTabIndex = 0;
    static constexpr int inventoryWeaponCategoryTabIndex = 1;

    PickaxeTutorialStep();
    void Stop() override;

private:
    void AddStepListeners() override;
    void OnEndShowHotbar();
    void OnBeginHideHotbar() { hotbarListener.Clear(); }
    HotbarView* IsHotbarOpen();
    // The first of its slots that shows the pickaxe, whatever amount it says.
    Element* HotbarSlotWithPickaxe() const;

    void ShowEquipHotbarPickaxe();
    void ShowDragPickaxeToHotbar();

    Ref<HotbarView> hotbarView;
    Subscriptions hotbarListener;
};

} // namespace Tolvan
