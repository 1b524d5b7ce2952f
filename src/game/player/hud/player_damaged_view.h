// The red flash over the screen whenever the player is hit.
#pragma once

#include "engine/ui/image.h"
#include "game/framework/controllers/view_owning_controller.h"

namespace Tolvan {

class PlayerDamagedView final : public ViewBase {
public:
    Ref<Image> image;
    float startAnimationAlpha = 0.5f;
    float animationDuration = 0.5f;

    // It fades in real time, so that the last blow does not stay over the paused game.
    void PlayDamageAnimation();

private:
    // Hiding ends the fade, which would leave the rest of it on the screen when the view comes back.
    void Enabled() override { image->SetAlpha(0); }

    Routine Fade();

    RoutineHandle fade;
};

class PlayerDamagedViewController final : public ViewControllerBase<PlayerDamagedView> {
    void Show() override;
    void Hide() override {}
};

class ActivatePlayerDamagedViewController final : public ViewOwningController<ViewConfigID::PlayerDamaged> {};

} // namespace Tolvan
