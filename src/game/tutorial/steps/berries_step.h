// The step in which the player picks berries and eats them from the inventory.
#pragma once

#include "game/tutorial/steps/window_hint_step.h"

namespace Tolvan {

class ItemDefinition;

class EatBerriesTutorialStep final : public WindowHintStep {
public:
    static constexpr std::string_view berriesName = "Berries";
    static constexpr int inventoryMainCategoryTabIndex = 0;
    static constexpr int inventoryFoodCategoryTabIndex = 3;

    EatBerriesTutorialStep();
    void Stop() override;

private:
    void AddStepListeners() override;
    // Berries eaten from anywhere count.
    void OnItemConsumed(const ItemDefinition& definition);
    void ShowClickMainMenuButton();
};

} // namespace Tolvan
