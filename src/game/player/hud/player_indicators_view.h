// The HUD's bars for health, mana, food and water.
#pragma once

#include "game/framework/controllers/view_owning_controller.h"
#include "game/shell/widgets/gauges.h"

namespace Tolvan {

class PlayerIndicatorsView final : public ViewBase {
public:
    // This and the next three must be set before the view is shown, since the controller
    // dereferences them without a check.
    Ref<IndicatorSlider> healthSlider;
    Ref<IndicatorSlider> manaSlider;
    Ref<IndicatorSlider> foodSlider;
    Ref<IndicatorSlider> waterSlider;
    Ref<Element> indicatorsContainer;
};

// Show does all the work: it fills the bars and subscribes them to their models, so nothing has to
// be polled each frame.
class PlayerIndicatorsViewController final : public ViewControllerBase<PlayerIndicatorsView> {
    void Show() override;
    void Hide() override {}
};

// Adds nothing to its base but the id of the view.
class ShowPlayerIndicatorsController final : public ViewOwningController<ViewConfigID::PlayerIndicators> {};

} // namespace Tolvan
