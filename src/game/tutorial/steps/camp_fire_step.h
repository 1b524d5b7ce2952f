// The step in which the player crafts a camp fire by hand and places it in the world.
#pragma once

#include "game/tutorial/steps/window_hint_step.h"

namespace Tolvan {

class CharacterInventoryBridge;
class PlaceBuildingView;

class MakeCampFireStep final : public WindowHintStep {
public:
    static constexpr std::string_view fireName = "Fire";
    static constexpr int inventoryMainCategoryTabIndex = 0;
    static constexpr int inventoryBuildingsCategoryTabIndex = 4;

    MakeCampFireStep();

private:
    void AddStepListeners() override;
    static bool IsFirePlaced();
    PlaceBuildingView* IsPlaceBuildingOpen();
    void ShowPlaceFire();

    Ref<CharacterInventoryBridge> characterInventoryBridge;
    Ref<PlaceBuildingView> placeBuildingView;
};

} // namespace Tolvan
