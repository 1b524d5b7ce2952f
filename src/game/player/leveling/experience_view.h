// The HUD's strip along the bottom: the level, and the experience towards the next as a bar and a figure. Tapped, it
// opens the talents.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/framework/controllers/view_owning_controller.h"

namespace Tolvan {

class ExperienceView final : public ViewBase {
public:
    Ref<Slider> expSlider;
    Ref<Label> expText;
    Ref<Label> lvlText;

    void LevelUpClick() const { OnLevelUpClick.Raise(); }

    Event<> OnLevelUpClick;
};

class ExperienceViewController final : public ViewControllerBase<ExperienceView> {
    void Show() override;
    void Hide() override {}

    void RefreshExperience() const;
    void RefreshLevel() const;
};

class ActivateExperienceViewController final : public ViewOwningController<ViewConfigID::Experience> {};

} // namespace Tolvan
