// The step in which the player crafts a stone axe by hand and takes it in hand.
#pragma once

#include "game/tutorial/steps/window_hint_step.h"

namespace Tolvan {

class AxeTutorialStep final : public WindowHintStep {
public:
    static constexpr std::string_view stoneAxeName = "Axe Stone";
    static constexpr int inventoryMainCategoryTabIndex = 0;
    static constexpr int inventoryWeaponCategoryTabIndex = 1;

    AxeTutorialStep();

private:
    void AddStepListeners() override;
    bool IsAxeEquipped() const;
};

// The amount of the item that the player holds in hand.
int EquippedAmount(std::string_view name);

} // namespace Tolvan
